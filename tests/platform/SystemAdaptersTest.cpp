#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/common/DirectorySearch.h"
#include "platform/common/LogFile.h"
#include "platform/common/SystemClock.h"
#include "platform/linux/FlockSingleInstance.h"
#include "ports/Platform.h"
#include "tests/support/TemporaryFolder.h"

namespace lorelin {
namespace {

namespace fs = std::filesystem;

TEST(DirectorySearch, FindsFilesByPatternAndLeavesFoldersOut) {
  const TemporaryFolder folder;
  WriteFile(folder.File("a.vts"), "");
  WriteFile(folder.File("b.txt"), "");
  WriteFile(folder.File("ohne"), "");
  fs::create_directory(folder.File("c.vts"));
  fs::create_directory_symlink(folder.File("c.vts"), folder.File("d.vts"));
  fs::create_symlink(folder.File("nirgends"), folder.File("e.vts"));
  DirectorySearch search;
  auto scripts = search.FilesMatching(folder.File("*.vts"));
  std::sort(scripts.begin(), scripts.end());
  EXPECT_EQ(scripts, (std::vector<std::string>{"a.vts", "e.vts"}));
  EXPECT_EQ(search.FilesMatching(folder.File("*.*")).size(), 4U);
  EXPECT_EQ(search.FilesMatching(folder.File("?.txt")), std::vector<std::string>{"b.txt"});
}

TEST(DirectorySearch, AcceptsBackslashes) {
  const TemporaryFolder folder;
  WriteFile(folder.File("temp/1.wav"), "");
  std::string pattern = folder.File("temp/*.wav");
  std::replace(pattern.begin(), pattern.end(), '/', '\\');
  EXPECT_EQ(DirectorySearch().FilesMatching(pattern), std::vector<std::string>{"1.wav"});
}

TEST(DirectorySearch, TakesBracketsForWhatTheyAre) {
  const TemporaryFolder folder;
  WriteFile(folder.File("[a].txt"), "");
  WriteFile(folder.File("a.txt"), "");
  EXPECT_EQ(DirectorySearch().FilesMatching(folder.File("[a].*")), std::vector<std::string>{"[a].txt"});
}

TEST(DirectorySearch, FindsNothingInAMissingFolder) {
  EXPECT_TRUE(DirectorySearch().FilesMatching("/gibt/es/nicht/*.*").empty());
}

std::string Text(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  return CommandLineText(pointers);
}

TEST(CommandLineText, QuotesExistingFilesWithBackslashes) {
  const TemporaryFolder folder;
  WriteFile(folder.File("mein brief.txt"), "");
  std::string quoted = folder.File("mein brief.txt");
  std::replace(quoted.begin(), quoted.end(), '/', '\\');
  EXPECT_EQ(Text({folder.File("mein brief.txt"), "/s"}), "\"" + quoted + "\" /s");
}

TEST(CommandLineText, LeavesEverythingElseAlone) {
  EXPECT_EQ(Text({"/t", "C:/tmp", "gibt es nicht.txt"}), "/t C:/tmp gibt es nicht.txt");
  EXPECT_EQ(Text({}), "");
}

TEST(SingleInstance, IsClaimedByTheFirstAndFreeAfterItsEnd) {
  const TemporaryFolder folder;
  const std::string file = folder.File("config/lorelin.lock");
  {
    FlockSingleInstance first(file);
    EXPECT_FALSE(first.IsAlreadyRunning());
    EXPECT_FALSE(first.IsAlreadyRunning());
    FlockSingleInstance second(file);
    EXPECT_TRUE(second.IsAlreadyRunning());
    EXPECT_TRUE(second.IsAlreadyRunning());
  }
  EXPECT_FALSE(FlockSingleInstance(file).IsAlreadyRunning());
}

TEST(SingleInstance, DoesNotStandInTheWayWhereNothingCanBeLocked) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_FALSE(FlockSingleInstance("/proc/nicht/da.lock").IsAlreadyRunning());
}

TEST(SingleInstance, IsFreeAfterEveryKill) {
  const TemporaryFolder folder;
  const std::string file = folder.File("lorelin.lock");
  for (int i = 0; i < 100; ++i) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      FlockSingleInstance instance(file);
      const char answer = instance.IsAlreadyRunning() ? 'n' : 'j';
      (void)!write(ready[1], &answer, 1);
      pause();
      _exit(0);
    }
    char answer = '?';
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'j') << i;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
  }
}

SystemClock clock;

TEST(LogFile, WritesOneLineAnEntryWithTheTime) {
  const TemporaryFolder folder;
  LogFile log(folder.File("state/lorelin.log"), clock);
  log.Write("erste\nZeile");
  log.Write("zweite");
  const std::string text = ReadFile(folder.File("state/lorelin.log"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find(" erste Zeile\n"), std::string::npos);
  EXPECT_TRUE(text.starts_with("20"));
}

TEST(LogFile, LiesInAFolderThatIsClosedWhateverTheMask) {
  TemporaryFolder folder;
  SystemClock clock;
  const mode_t mask = umask(0);
  const LogFile log(folder.File("state/lorelin/lorelin.log"), clock);
  umask(mask);
  EXPECT_EQ(std::filesystem::status(folder.File("state/lorelin")).permissions(),
            std::filesystem::perms::owner_all);
}

TEST(LogFile, IsNobodyElsesBusiness) {
  TemporaryFolder folder;
  const std::string file = folder.File("lorelin.log");
  WriteFile(file, "");
  std::filesystem::permissions(file, std::filesystem::perms::all);
  LogFile(file, clock).Write("Kein Browser für https://anna:geheim@example.org/a und ftp://b@c/");
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(ReadFile(file).ends_with(" Kein Browser für https://example.org/a und ftp://c/\n"));
}

TEST(LogFile, StaysSmall) {
  const TemporaryFolder folder;
  LogFile log(folder.File("lorelin.log"), clock);
  const std::string line(100000, 'x');
  for (int i = 0; i < 15; ++i) log.Write(line);
  EXPECT_LT(fs::file_size(folder.File("lorelin.log")), 1200000U);
  EXPECT_TRUE(fs::exists(folder.File("lorelin.log.1")));
}

TEST(LogFile, DoesWithoutAFileThatCannotBeWritten) {
  LogFile("/proc/nicht/da.log", clock).Write("x");
}

TEST(SystemClock, TellsAPlausibleTime) {
  const LocalTime now = clock.Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.weekday, 1);
  EXPECT_LE(now.weekday, 7);
  const auto before = clock.Steady();
  EXPECT_GE(clock.Steady(), before);
}

TEST(ProgramPaths, LieTogetherInTheFolderThatTheEnvironmentNames) {
  const TemporaryFolder folder;
  setenv("LORELIN_HOME", folder.File("home").c_str(), 1);
  const ProgramPaths paths = FindProgramPaths();
  unsetenv("LORELIN_HOME");
  EXPECT_EQ(paths.programFolder, folder.File("home"));
  EXPECT_EQ(paths.registryFile, folder.File("home/registry.sqlite"));
  EXPECT_TRUE(fs::is_regular_file(folder.File("home/hypertext/home.htm")));
  EXPECT_TRUE(fs::exists(paths.engineFile));
}

TEST(ProgramPaths, KeepAPageThatTheUserChanged) {
  const TemporaryFolder folder;
  WriteFile(folder.File("home/hypertext/home.htm"), "meine Seite");
  setenv("LORELIN_HOME", folder.File("home").c_str(), 1);
  (void)FindProgramPaths();
  unsetenv("LORELIN_HOME");
  EXPECT_EQ(ReadFile(folder.File("home/hypertext/home.htm")), "meine Seite");
}

TEST(ProgramPaths, UseTheExecutablesFolderAndTheUsersForTheSettings) {
  const TemporaryFolder folder;
  setenv("XDG_CONFIG_HOME", folder.File("config").c_str(), 1);
  setenv("XDG_STATE_HOME", "relativ", 1);
  setenv("HOME", folder.Path().c_str(), 1);
  const ProgramPaths paths = FindProgramPaths();
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(paths.programFolder, LORELIN_BIN_DIR);
  EXPECT_EQ(paths.registryFile, folder.File("config/lorelin/registry.sqlite"));
  EXPECT_EQ(paths.logFile, folder.File(".local/state/lorelin/lorelin.log"));
}

}  // namespace
}  // namespace lorelin
