#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <map>

#include "support/pdf_text.h"
#include "support/render_process.h"
#include "support/stored_lines.h"
#include "support/temp_folder.h"

namespace pk {
namespace {

// pktovari-render taking the address book's hand-over from a data folder and an address book
// inside a temporary folder.
class BatchRender : public testing::Test {
 protected:
  void SetUp() override {
    temp.Write("data/pktovari28/add28L.ini", "");
    temp.Write("data/pktovari28/add5.sys", "1\r\n3\r\n");
    for (int i = 1; i <= 3; ++i)
      temp.Write("book/Add_Data/Gro3/■" + std::to_string(i),
                 Cp932("100-0001\r\n東京都\r\n\r\n\r\n名前" + std::to_string(i) +
                       "\r\n\r\n[TextEnd]\r\n\r\n\r\n"));
  }

  RenderRun Render(const QStringList& arguments) {
    return RunRender(temp.path() / "data",
                     QStringList{QStringLiteral("--hand-over"), QStringLiteral("--address-book"),
                                 QString::fromStdString((temp.path() / "book").string())} +
                         arguments);
  }
  // The record name drawn on each page ("名前２"), by page.
  static std::map<int, QString> NamesByPage(const RenderRun& run) {
    std::map<int, QString> names;
    for (const QJsonObject& line : run.lines) {
      const QString text = line[QStringLiteral("text")].toString();
      if (const qsizetype at = text.indexOf(QStringLiteral("名前")); at >= 0)
        names[line[QStringLiteral("page")].toInt()] = text.mid(at, 3);
    }
    return names;
  }

  TempFolder temp;
};

TEST_F(BatchRender, TheHandOverAndARecordSelectWhatIsDrawn) {
  const RenderRun first = Render({});
  ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
  const RenderRun second = Render({QStringLiteral("--record"), QStringLiteral("2")});
  ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
  const auto draws = [](const RenderRun& run, const QString& name) {
    for (const QJsonObject& line : run.lines)
      if (line[QStringLiteral("text")].toString().contains(name)) return true;
    return false;
  };
  EXPECT_TRUE(draws(first, QStringLiteral("名前１")));
  EXPECT_TRUE(draws(second, QStringLiteral("名前２")));
  EXPECT_FALSE(draws(second, QStringLiteral("名前１")));

  const RenderRun beyond = Render({QStringLiteral("--record"), QStringLiteral("4")});
  EXPECT_EQ(beyond.exitCode, 2);
  EXPECT_TRUE(beyond.errors.contains(QStringLiteral("--record 4")));
}

TEST_F(BatchRender, ABatchPrintsItsRangeOnePageARecord) {
  const RenderRun all = Render({QStringLiteral("--batch"), QStringLiteral("all"),
                                QStringLiteral("--surface"), QStringLiteral("printer")});
  ASSERT_EQ(all.exitCode, 0) << all.errors.toStdString();
  EXPECT_EQ(NamesByPage(all), (std::map<int, QString>{{1, QStringLiteral("名前１")},
                                                      {2, QStringLiteral("名前２")},
                                                      {3, QStringLiteral("名前３")}}));

  const QString pdf = QString::fromStdString((temp.path() / "batch.pdf").string());
  const RenderRun range =
      Render({QStringLiteral("--batch"), QStringLiteral("2-3"), QStringLiteral("--format"),
              QStringLiteral("pdf"), QStringLiteral("--out"), pdf});
  ASSERT_EQ(range.exitCode, 0) << range.errors.toStdString();
  EXPECT_GT(std::filesystem::file_size(temp.path() / "batch.pdf"), 0u);

  const RenderRun refused = Render({QStringLiteral("--batch"), QStringLiteral("3-2"),
                                    QStringLiteral("--surface"), QStringLiteral("printer")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.errors.contains(QStringLiteral("範囲指定が正しくありません")));
  const RenderRun not_printing = Render({QStringLiteral("--batch"), QStringLiteral("all")});
  EXPECT_EQ(not_printing.exitCode, 2);
}

// A group of 500 printed into one PDF reads back page by page: each page gives its own name as
// typed, in both writing directions, with no radical in place of an ideograph.
TEST_F(BatchRender, EveryNameOfALongBatchReadsBackFromItsPage) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::vector<std::string> surnames = {"山田", "青木", "林", "斎藤", "高橋", "木村", "渡辺"};
  const std::vector<std::string> given = {"一郎", "花子", "美咲", "千尋", "和子", "大輔"};
  // The fixture's three records, their digits set full-width as every layout sets them.
  QStringList typed = {QStringLiteral("名前１"), QStringLiteral("名前２"),
                       QStringLiteral("名前３")};
  for (int i = 4; i <= 500; ++i) {
    const std::string name = surnames[i % surnames.size()] + " " + given[i % given.size()];
    temp.Write("book/Add_Data/Gro3/■" + std::to_string(i),
               Cp932("100-0001\r\n東京都千代田区丸の内" + std::to_string(i) + "\r\n\r\n\r\n" +
                     name + "\r\n\r\n[TextEnd]\r\n\r\n\r\n"));
    typed << QString::fromStdString(name);
  }
  std::sort(typed.begin(), typed.end());
  const auto pdf = temp.path() / "batch.pdf";
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    const RenderRun run =
        Render({QStringLiteral("--batch"), QStringLiteral("all"), QStringLiteral("--format"),
                QStringLiteral("pdf"), QStringLiteral("--out"),
                QString::fromStdString(pdf.string()), QStringLiteral("--direction"), direction});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString text = PdfText(pdf, {QStringLiteral("-raw")});
    QStringList pages = text.split(u'\f');
    pages.removeLast();  // after the last page's form feed
    ASSERT_EQ(pages.size(), 500) << direction.toStdString();
    QStringList read;
    for (const QString& page : pages) {
      const auto name = std::find_if(typed.begin(), typed.end(),
                                     [&page](const QString& n) { return page.contains(n); });
      read << (name != typed.end() ? *name : page.left(40));
    }
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, typed) << direction.toStdString();
    EXPECT_EQ(RadicalsIn(text), QString()) << direction.toStdString();
  }
}

// --page card with --batch writes each card as the preview shows it: a PDF of a page a card, each
// the postcard's own 100 x 148 mm upright in both directions with its name on its own page; an SVG
// picture a card, in a folder or after a pattern, numbered by the record's place in the group.
TEST_F(BatchRender, ACardBatchWritesEachCardAtThePapersSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto pdf = temp.path() / "cards.pdf";
  const QString out = QString::fromStdString(pdf.string());
  for (const QString& direction : {QStringLiteral("0"), QStringLiteral("1")}) {
    SCOPED_TRACE(direction.toStdString());
    const RenderRun run = Render({"--batch", "all", "--page", "card", "--format", "pdf", "--out",
                                  out, "--paper", "0", "--direction", direction});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString bbox = PdfText(pdf, {QStringLiteral("-bbox")});
    static const QRegularExpression size(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    // Qt's PDF writer gives a page's size in whole points: within one point of the paper's.
    const double point = 25.4 / 72;
    int pages = 0;
    for (auto it = size.globalMatch(bbox); it.hasNext(); ++pages) {
      const auto match = it.next();
      EXPECT_NEAR(match.captured(1).toDouble() * point, 100, point);
      EXPECT_NEAR(match.captured(2).toDouble() * point, 148, point);
    }
    EXPECT_EQ(pages, 3);
    const QStringList text = PdfText(pdf, {QStringLiteral("-raw")}).split(u'\f');
    ASSERT_GE(text.size(), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(text[i].contains(QStringLiteral("名前") + QChar(u'１' + i)))
          << text[i].toStdString();
  }

  const auto folder = temp.path() / "cards";
  const auto pattern = temp.path() / "named" / "c-%02d.svg";
  std::filesystem::create_directories(pattern.parent_path());
  const struct {
    QString out;
    const char* range;
    std::filesystem::path files;
    std::vector<std::string> names;
  } svgs[] = {
      {QString::fromStdString(folder.string()), "2-3", folder, {"card-002.svg", "card-003.svg"}},
      {QString::fromStdString(pattern.string()),
       "all",
       pattern.parent_path(),
       {"c-01.svg", "c-02.svg", "c-03.svg"}},
  };
  for (const auto& svg : svgs) {
    SCOPED_TRACE(svg.out.toStdString());
    const RenderRun run =
        Render({"--batch", svg.range, "--page", "card", "--format", "svg", "--out", svg.out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    std::vector<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(svg.files))
      written.push_back(file.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, svg.names);
    for (const std::string& name : written) {
      const std::string picture = temp.Read(svg.files / name);
      EXPECT_NE(picture.find("<svg"), std::string::npos) << name;
      EXPECT_NE(picture.find("</svg>"), std::string::npos) << name;
    }
  }
}

// A family of three on one card: name 1, name 2 and the joint name after it from the record's
// filler, each with its own honorific, in that order as the card is read (columns from the right
// in vertical writing, lines downwards in horizontal), and read back from the PDF of a vertical
// postcard and of a horizontal long No. 3 envelope.
TEST_F(BatchRender, AFamilyOfThreePrintsEveryNameWithItsHonorific) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  temp.Write("book/Add_Data/Gro3/■4",
             Cp932("810-0001\r\n福岡市中央区天神2-14-8\r\n\r\n\r\n髙橋　健\r\n美咲\r\n"
                   "Renmei2=大翔\r\nRenmei2Keisyou=くん\r\n[TextEnd]\r\n\r\n\r\n"));
  const QStringList names = {QStringLiteral("髙橋健様"), QStringLiteral("美咲様"),
                             QStringLiteral("大翔くん")};
  const auto bare = [](QString text) {
    return text.remove(QRegularExpression(QStringLiteral("[\\s\u3000]")));
  };
  const auto pdf = temp.path() / "family.pdf";
  for (const auto& [paper, direction] : {std::pair{"0", "0"}, std::pair{"4", "1"}}) {
    SCOPED_TRACE(testing::Message() << "paper " << paper << " direction " << direction);
    const QStringList card = {"--record", "4", "--paper", paper, "--direction", direction};
    // Where each name is drawn: across the card as it is read.
    const RenderRun preview = Render(card);
    std::vector<double> along;
    for (const QString& name : names) {
      for (const QJsonObject& line : preview.lines) {
        if (bare(line[QStringLiteral("text")].toString()) != name) continue;
        along.push_back(line[QStringLiteral("vertical")].toBool()
                            ? -line[QStringLiteral("x")].toDouble()
                            : line[QStringLiteral("y")].toDouble());
      }
    }
    ASSERT_EQ(along.size(), 3u);
    EXPECT_LT(along[0], along[1]);
    EXPECT_LT(along[1], along[2]);

    const RenderRun run = Render(
        card + QStringList{"--format", "pdf", "--out", QString::fromStdString(pdf.string())});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString text = bare(PdfText(pdf, {QStringLiteral("-raw")}));
    for (const QString& name : names) EXPECT_TRUE(text.contains(name)) << text.toStdString();
  }
}

// The group list is in ascending name order, so "■10" comes before "■2", and a record number or a
// range counts in that order.
TEST_F(BatchRender, RecordsCountInAscendingNameOrder) {
  temp.Write("book/Add_Data/Gro3/■10",
             Cp932("100-0001\r\n東京都\r\n\r\n\r\n名前0\r\n\r\n[TextEnd]\r\n"));
  const RenderRun second = Render({QStringLiteral("--record"), QStringLiteral("2")});
  ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
  bool drawn = false;
  for (const QJsonObject& line : second.lines)
    drawn = drawn || line[QStringLiteral("text")].toString().contains(QStringLiteral("名前０"));
  EXPECT_TRUE(drawn);

  const RenderRun range = Render({QStringLiteral("--batch"), QStringLiteral("2-3"),
                                  QStringLiteral("--surface"), QStringLiteral("printer")});
  ASSERT_EQ(range.exitCode, 0) << range.errors.toStdString();
  EXPECT_EQ(NamesByPage(range),
            (std::map<int, QString>{{1, QStringLiteral("名前０")}, {2, QStringLiteral("名前２")}}));
}

// Without --address-book the renderer finds the address book as the window does: the folder
// that holds the data folder stands for the drive root, where the markers go.
TEST_F(BatchRender, TheMarkersStandInTheDataRoot) {
  const auto print = [this] {
    return RunRender(
        temp.path() / "data",
        {QStringLiteral("--hand-over"), QStringLiteral("--batch"), QStringLiteral("all"),
         QStringLiteral("--surface"), QStringLiteral("printer")});
  };
  const std::map<int, QString> one_a_page{
      {1, QStringLiteral("名前１")}, {2, QStringLiteral("名前２")}, {3, QStringLiteral("名前３")}};

  temp.Write("data/pkpath.txt", (temp.path() / "book").string() + "\r\n");
  const RenderRun named = print();
  ASSERT_EQ(named.exitCode, 0) << named.errors.toStdString();
  EXPECT_EQ(NamesByPage(named), one_a_page);

  temp.Write("data/newpage.txt", "");
  const RenderRun fed = print();
  ASSERT_EQ(fed.exitCode, 0) << fed.errors.toStdString();
  EXPECT_EQ(NamesByPage(fed), (std::map<int, QString>{{2, QStringLiteral("名前１")},
                                                      {3, QStringLiteral("名前２")},
                                                      {4, QStringLiteral("名前３")}}));

  // Without pkpath.txt the data root is the address book's folder.
  std::filesystem::remove(temp.path() / "data/pkpath.txt");
  std::filesystem::remove(temp.path() / "data/newpage.txt");
  std::filesystem::rename(temp.path() / "book/Add_Data", temp.path() / "data/Add_Data");
  const RenderRun in_root = print();
  ASSERT_EQ(in_root.exitCode, 0) << in_root.errors.toStdString();
  EXPECT_EQ(NamesByPage(in_root), one_a_page);
}

}  // namespace
}  // namespace pk
