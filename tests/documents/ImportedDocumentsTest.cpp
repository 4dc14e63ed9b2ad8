#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/RuntimeError.h"
#include "import/importAnswer.h"
#include "tests/support/ScriptFixture.h"

namespace lorelin {
namespace {

ImportedDocument Book() {
  ImportedDocument book;
  book.text.text = "Eins\nEs war einmal.";
  book.info = {.title = "Märchen", .author = "Anna", .language = "de", .chapters = {{"Eins", 1, 0}}};
  return book;
}

class ImportedDocumentsTest : public ScriptFixture {
 protected:
  void Answers(const ImportedDocument& document) {
    importer.answer = {.bytes = WriteImportAnswer(document), .problem = ""};
  }
  std::string File(const std::string& name) {
    WriteFile(folder.File(name), "PK");
    return folder.File(name);
  }
  void Open(const std::string& name) { modules.opening.Open(File(name)); }
  std::string Bytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }
};

TEST_F(ImportedDocumentsTest, AreShownWithTheirChapters) {
  Answers(Book());
  Open("buch.epub");
  EXPECT_EQ(document.text, "Eins\nEs war einmal.");
  EXPECT_EQ(documents.Current().path, folder.File("buch.epub"));
  EXPECT_EQ(documents.Current().info.author, "Anna");
  EXPECT_EQ(chapterList.shown, Book().info.chapters);
  EXPECT_EQ(view.title, "buch.epub – Lorelin");
  EXPECT_TRUE(view.editorVisible);
  EXPECT_TRUE(messageBoxes.boxes.empty());
  EXPECT_EQ(recent.Paths(), std::vector<std::string>{folder.File("buch.epub")});
  EXPECT_FALSE(documents.Modified());
}

TEST_F(ImportedDocumentsTest, AreAskedAboutInTheDialogForTexts) {
  Answers(Book());
  fileDialogs.answer = File("buch.epub");
  messageBoxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
  window.RunCommand("OpenDoc");
  EXPECT_EQ(document.text, "");
  window.RunCommand("OpenDoc");
  EXPECT_EQ(document.text, "Eins\nEs war einmal.");
}

TEST_F(ImportedDocumentsTest, AreChosenAmongAllThatCanBeRead) {
  Answers(Book());
  fileDialogs.answer = File("Buch.EPUB");
  window.RunCommand("OpenBook");
  EXPECT_EQ(document.text, "Eins\nEs war einmal.");
  EXPECT_TRUE(messageBoxes.boxes.empty());
  const std::string& filter = fileDialogs.requests.back().filter;
  for (const auto* const pattern :
       {"*.epub", "*.pdf", "*.docx", "*.odt", "*.html", "*.md", "*.fb2", "*.txt", "*.rtf"})
    EXPECT_NE(filter.find(pattern), std::string::npos) << pattern;
}

TEST_F(ImportedDocumentsTest, LeaveTheOldTextWhenThereIsNone) {
  document.text = "alt";
  importer.answer = {.bytes = "", .problem = "Die Datei ist beschädigt."};
  Open("buch.epub");
  ASSERT_EQ(messageBoxes.boxes.size(), 1U);
  EXPECT_EQ(messageBoxes.boxes[0].text, "„buch.epub“: Die Datei ist beschädigt.");
  EXPECT_EQ(document.text, "alt");
  EXPECT_EQ(documents.Current().path, "");
}

TEST_F(ImportedDocumentsTest, SayWhatIsMissing) {
  ImportedDocument book = Book();
  book.notice = "2 Seiten enthalten nur Bilder.";
  Answers(book);
  Open("buch.pdf");
  EXPECT_EQ(statusBar.message, "2 Seiten enthalten nur Bilder.");
}

TEST_F(ImportedDocumentsTest, ShowHowFarTheyAreAndCanBeCancelled) {
  Answers(Book());
  clock.step = std::chrono::milliseconds(150);
  importer.steps = {10, 20, 30};
  Open("buch.epub");
  EXPECT_EQ(progress.shown,
            (std::vector<std::string>{"Das Dokument wird gelesen … 20", "Das Dokument wird gelesen … 30"}));
  EXPECT_EQ(progress.closed, 1);
  progress.cancelled = true;
  document.text = "alt";
  Open("anderes.epub");
  EXPECT_EQ(document.text, "alt");
  EXPECT_EQ(importer.ended, 1);
  EXPECT_TRUE(messageBoxes.boxes.empty());
}

TEST_F(ImportedDocumentsTest, OfferToRecognisePagesThatArePictures) {
  importer.answerTo = [](const ImportProcess::Job& job) {
    ImportedDocument scan;
    scan.hasPages = true;
    scan.notice = "Das Dokument enthält nur Bilder.";
    if (job.recognisePages) scan.text.text = "Erkannt.";
    return ImportProcess::Answer{.bytes = WriteImportAnswer(scan), .problem = ""};
  };
  document.text = "alt";
  messageBoxes.answers = {MessageAnswer::No, MessageAnswer::Yes};
  Open("scan.pdf");
  EXPECT_EQ(document.text, "alt");
  Open("scan.pdf");
  EXPECT_EQ(document.text, "Erkannt.");
  ASSERT_EQ(messageBoxes.boxes.size(), 2U);
  EXPECT_EQ(messageBoxes.boxes[0].title, "Frage");
}

TEST_F(ImportedDocumentsTest, SayThatThereIsNoText) {
  ImportedDocument empty;
  Answers(empty);
  Open("leer.epub");
  ASSERT_EQ(messageBoxes.boxes.size(), 1U);
  EXPECT_EQ(messageBoxes.boxes[0].text, "„leer.epub“: Das Dokument enthält keinen Text.");
}

TEST_F(ImportedDocumentsTest, AreNeverWritten) {
  Answers(Book());
  Open("buch.epub");
  fileDialogs.answer = folder.File("buch.epub");
  EXPECT_FALSE(documents.SaveDoc());
  EXPECT_EQ(fileDialogs.requests.back().fileName, "buch.rtf");
  EXPECT_EQ(
      messageBoxes.boxes.back().text,
      "Das Original „buch.epub“ bleibt, wie es ist. Bitte speichern Sie den Text unter einem anderen Namen.");
  documents.SaveAs();
  EXPECT_EQ(fileDialogs.requests.size(), 2U);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(Bytes(folder.File("buch.epub")), "PK");
}

TEST_F(ImportedDocumentsTest, AreADocumentLikeAnyOtherOnceTheyAreSaved) {
  Answers(Book());
  Open("buch.epub");
  fileDialogs.answer = folder.File("buch.rtf");
  EXPECT_TRUE(documents.SaveDoc());
  EXPECT_EQ(documents.Current().path, folder.File("buch.rtf"));
  const std::size_t asked = fileDialogs.requests.size();
  documents.SaveAs();
  EXPECT_EQ(fileDialogs.requests.size(), asked);
}

TEST_F(ImportedDocumentsTest, KeepThePlaceWhereTheReadingStopped) {
  ImportedDocument book = Book();
  book.text.text = "Es war einmal. Da kam sie. Und sie lebten.";
  Answers(book);
  Open("buch.epub");
  window.RunCommand("SpeakDocument");
  voice.Hear({17, 20});
  window.RunCommand("Stop");
  Open("buch.epub");
  EXPECT_TRUE(modules.continued.CanContinue());
}

TEST_F(ImportedDocumentsTest, AreLoadedByScripts) {
  Answers(Book());
  WriteScript("a.vts", "Laden(" + File("buch.epub") + ");");
  interpreter.SetCurrentScriptFile("a.vts");
  interpreter.ExecuteSkript(1);
  EXPECT_EQ(document.text, "Eins\nEs war einmal.");
}

using Addresses = ImportedDocumentsTest;

TEST_F(Addresses, AreWhatAPersonMeans) {
  EXPECT_EQ(WebAddress(" https://a.de/b "), "https://a.de/b");
  EXPECT_EQ(WebAddress("HTTP://a.de"), "HTTP://a.de");
  EXPECT_EQ(WebAddress("a.de/b?c=d:e"), "https://a.de/b?c=d:e");
  EXPECT_EQ(WebAddress("localhost:8080/x"), "https://localhost:8080/x");
  for (const auto* const other : {"", "   ", "https://", "ftp://a.de", "file:///etc/passwd", "mailto:a@b.de",
                                  "C:\\a.txt", "hallo", "zwei wörter.de", "javascript:alert(1)", ".de"})
    EXPECT_EQ(WebAddress(other), std::nullopt) << other;
}

TEST_F(Addresses, AreAloneWhenTheyAreDropped) {
  EXPECT_TRUE(IsWebAddress("https://a.de/b\n"));
  EXPECT_FALSE(IsWebAddress("a.de"));
  EXPECT_FALSE(IsWebAddress("siehe https://a.de"));
  EXPECT_FALSE(IsWebAddress("https://a.de und mehr"));
}

TEST_F(Addresses, ShowTheArticleOfThePage) {
  ImportedDocument page;
  page.text.text = "Schlagzeile\nText.";
  page.info.title = "Schlagzeile";
  Answers(page);
  clipboard.text = "https://zeitung.example/artikel";
  fileDialogs.answer = "https://zeitung.example/artikel";
  window.RunCommand("OpenAddress");
  EXPECT_EQ(fileDialogs.proposed, "https://zeitung.example/artikel");
  ASSERT_EQ(downloader.fetched.size(), 1U);
  EXPECT_EQ(downloader.fetched[0].second, folder.File("temp/adresse.html"));
  ASSERT_EQ(importer.jobs.size(), 1U);
  EXPECT_TRUE(importer.jobs[0].articleOnly);
  EXPECT_EQ(importer.jobs[0].source, "https://zeitung.example/artikel");
  EXPECT_EQ(document.text, "Schlagzeile\nText.");
  EXPECT_EQ(documents.Current().path, "");
  EXPECT_EQ(view.title, "Schlagzeile – Lorelin");
}

TEST_F(Addresses, AreReadInTheEncodingThatTheirServerTells) {
  Answers(Book());
  downloader.charset = "windows-1251";
  modules.addresses.Open("https://a.de/seite");
  ASSERT_EQ(importer.jobs.size(), 1U);
  EXPECT_EQ(importer.jobs[0].charset, "windows-1251");
}

TEST_F(Addresses, AreNotLoadedBeyondAllMeasure) {
  Answers(Book());
  downloader.pageBytes = (64U << 20U) + 1;
  modules.addresses.Open("https://a.de/endlos");
  EXPECT_TRUE(importer.jobs.empty());
  EXPECT_EQ(
      messageBoxes.boxes.back().text,
      "Die Adresse „https://a.de/endlos“ kann nicht geladen werden: Was dort liegt, ist größer als 64 MB.");
  downloader.pageBytes = 64U << 20U;
  modules.addresses.Open("https://a.de/gross");
  EXPECT_EQ(importer.jobs.size(), 1U);
}

TEST_F(Addresses, ShowADocumentThatLiesThere) {
  Answers(Book());
  modules.addresses.Open("https://a.de/buch.epub?x=1");
  ASSERT_EQ(importer.jobs.size(), 1U);
  EXPECT_EQ(importer.jobs[0].path, folder.File("temp/adresse.epub"));
  EXPECT_FALSE(importer.jobs[0].articleOnly);
}

TEST_F(Addresses, ProposeNothingThatIsNoAddress) {
  clipboard.text = "ein Satz";
  fileDialogs.answer.reset();
  window.RunCommand("OpenAddress");
  EXPECT_EQ(fileDialogs.proposed, "");
  EXPECT_TRUE(downloader.fetched.empty());
}

TEST_F(Addresses, TellWhatIsWrong) {
  document.text = "alt";
  modules.addresses.Open("hallo");
  EXPECT_EQ(messageBoxes.boxes.back().text,
            "„hallo“ ist keine Adresse im Internet. Sie beginnt mit „https://“ oder „http://“.");
  downloader.failure = "Der Server ist nicht erreichbar.";
  modules.addresses.Open("https://ich:geheim@a.de");
  EXPECT_EQ(messageBoxes.boxes.back().text,
            "Die Adresse „https://a.de“ kann nicht geladen werden: Der Server ist nicht erreichbar.");
  downloader.failure.clear();
  importer.answer = {.bytes = "", .problem = "Die Seite enthält keinen Artikel."};
  modules.addresses.Open("https://a.de");
  EXPECT_EQ(messageBoxes.boxes.back().text, "Die Seite enthält keinen Artikel.");
  EXPECT_EQ(document.text, "alt");
}

TEST_F(Addresses, CanBeGivenUpWhileTheyAreLoaded) {
  clock.step = std::chrono::milliseconds(300);
  downloader.turns = 5;
  downloader.failure = "abgebrochen";
  progress.cancelled = true;
  modules.addresses.Open("https://a.de");
  EXPECT_EQ(progress.closed, 1);
  EXPECT_TRUE(messageBoxes.boxes.empty());
}

}  // namespace
}  // namespace lorelin
