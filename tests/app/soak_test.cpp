// A long working session at the window: thousands of keystrokes in every field, paper, direction
// and size changes, adjustments, saved senders and a batch of records. Memory must stay flat after
// a warm-up and every keystroke must end in a finished redraw.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <cstdio>
#include <fstream>

#include "app/form1.h"
#include "core/card/paper_catalogue.h"
#include "link/companions.h"
#include "support/batch_fixture.h"

namespace pk {
namespace {

// Warm-up rounds fill the caches (faces, shaping, the allocators' pools); the rounds after them
// may grow the resident size by this much at most.
constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 24;
constexpr long kAllowedGrowthBytes = 20L * 1024 * 1024;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed memory back in its quarantine, so the resident size tells nothing
// in that build; LeakSanitizer looks for what the session leaks there instead.
constexpr bool kResidentSizeTells = false;
#else
constexpr bool kResidentSizeTells = true;
#endif
const QString kTyped = QStringLiteral("東京都千代田1-2ｱｲｳ様ab");

long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void Press(QWidget* field, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(field, &press);
  QCoreApplication::sendEvent(field, &release);
}

class Soak : public testing::Test {
 protected:
  void SetUp() override {
    book.world.temp.Write(
        "program/pktovari28/" + CompanionExecutable(Companion::Kasane).toStdString(), "");
    book.WriteHandOver(1, 3, AddressBookWorld::Record("渡された人"));
    book.WriteGroup(12);
    form = book.Start();
    form->FirstActivation();
    ASSERT_EQ(form->session().BatchSource, 1);
    for (int direction : {0, 1}) {
      form->Combo1->setCurrentIndex(direction);
      std::filesystem::create_directories(form->SenderFolder().toStdString());
    }
    for (int direction : {0, 1}) {
      form->Combo1->setCurrentIndex(direction);
      SaveSender(QStringLiteral("送り主甲"), QStringLiteral("山田 太郎"));
      SaveSender(QStringLiteral("送り主乙"), QStringLiteral("鈴木 花子"));
    }
  }

  void SaveSender(const QString& file, const QString& name) {
    form->Text2[3]->setText(name);
    form->OpenSenderPanel(0);
    form->TextS->setText(file);
    form->CommandSC[0]->click();
  }
  void OpenSender(const QString& file) {
    form->OpenSenderPanel(1);
    form->TextS->setText(file);
    form->CommandSC[0]->click();
  }

  // The preview shows a new, non-empty picture.
  void ExpectRedrawn(const char* what) {
    const QPixmap shown = form->Picture2->pixmap();
    ASSERT_FALSE(shown.isNull()) << what;
    ASSERT_NE(shown.cacheKey(), lastPicture) << what;
    lastPicture = shown.cacheKey();
    ++redraws;
  }

  // Types the text into the field a key at a time and takes it out again with backspaces.
  void TypeAndErase(QLineEdit* field) {
    for (QChar c : kTyped) {
      Press(field, Qt::Key_unknown, QString(c));
      ExpectRedrawn("typing");
    }
    for (qsizetype i = 0; i < kTyped.size(); ++i) {
      Press(field, Qt::Key_Backspace);
      ExpectRedrawn("erasing");
    }
  }

  void Round(int r) {
    const int paper = r % 15;
    // Vertical writing is refused on a landscape paper: those take the horizontal direction.
    form->Combo1->setCurrentIndex(Form1::Combo1Horizontal);
    if (paper == 1 && form->PaperIndex() != 1) book.world.messages.Expect(MessageAnswer::Yes);
    form->ComboP->setCurrentIndex(paper);
    if (!Landscape(PaperCatalogue[paper])) form->Combo1->setCurrentIndex(r % 2);
    form->ChooseSizeStep(r % 3);
    const QString shift = QString::number(r % 7 - 3);
    form->TextPt[paper]->setText(shift);
    form->TextPy[paper]->setText(shift);
    form->TextPs[paper]->setText(shift);
    const bool first = r % 4 < 2;
    OpenSender(first ? QStringLiteral("送り主甲") : QStringLiteral("送り主乙"));
    ASSERT_EQ(form->Text2[3]->text(),
              first ? QStringLiteral("山田 太郎") : QStringLiteral("鈴木 花子"));
    form->NextRecord();
    ExpectRedrawn("record");
    ASSERT_TRUE(form->Text1[4]->text().startsWith(QStringLiteral("名前"))) << r;
    for (QLineEdit* field : form->Text1) TypeAndErase(field);
    for (QLineEdit* field : form->Text2) TypeAndErase(field);
    form->RefreshPreview();
    ExpectRedrawn("round");
  }

  AddressBookWorld book;
  std::unique_ptr<Form1> form;
  qint64 lastPicture = 0;
  long redraws = 0;
};

TEST_F(Soak, ALongSessionKeepsMemoryFlatAndFinishesEveryRedraw) {
  for (int r = 0; r < kWarmUpRounds; ++r) Round(r);
  const long start = ResidentBytes();
  for (int r = kWarmUpRounds; r < kRounds && !HasFatalFailure(); ++r) Round(r);
  const long end = ResidentBytes();
  std::printf("soak: %ld redraws, resident size %.1f MB after warm-up, %.1f MB at the end\n",
              redraws, start / 1048576.0, end / 1048576.0);
  if (kResidentSizeTells) {
    EXPECT_LE(end - start, kAllowedGrowthBytes);
  }
  EXPECT_TRUE(book.world.messages.AllAnswered());
}

}  // namespace
}  // namespace pk
