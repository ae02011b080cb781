// A user whose settings file cannot be written (a read-only file, or a
// program folder that is not the user's) changes the chart's colour and
// quits: the real message box comes up while the main window is closing,
// says once that the changes were not kept, and takes the answer given with
// the keyboard or the mouse; then the program ends as it always does, the
// settings file as it was.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QToolButton>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/toolbar.h"
#include "tests/app/journey_fixture.h"
#include "tests/app/real_message_boxes.h"
#include "tests/support/ordinary_user.h"

namespace ranvik {
namespace test {
void PrintTo(const UnwritablePlace& where, std::ostream* out) { *out << where.what; }
}  // namespace test

namespace {

using test::Answer;
using test::UnwritablePlace;

const char* const kRefused = "設定ファイル Ranvikchart.ini に書き込めませんでした。\n変更した設定は保存されていません";

class SettingsRefusedJourney : public test::JourneyTest,
                               public testing::WithParamInterface<std::tuple<Answer, UnwritablePlace>> {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The ordinary user must reach the program folder, or a refused
        // write would prove nothing: the fixture's files move to a folder
        // that user may search.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            std::filesystem::copy_file(entry.path(), place.File(entry.path().filename().string()));
        }
        SetProgramFolder(place.Path());
        // Keys the shut-down saves, the background colour among them.
        test::WriteLines(place.File("Ranvikchart.ini"),
                         {"Version=4.4.5", "WindowState='0  '", "mnuColorItem='0  '", "FixAMT='0  '",
                          "IdoSampleD1='7  '"});
    }

    test::ReachableFolder place;
};

TEST_P(SettingsRefusedJourney, QuittingShowsTheRealBoxThatTakesTheAnswerAndEndsKeepingTheFile) {
    const auto& [answer, where] = GetParam();
    const std::string ini = place.File("Ranvikchart.ini");
    MDIForm1& main = StartProgram();
    ASSERT_EQ(Program().commands.BackColorIndex, 0);
    Click(main.Toolbar1->Button("色"));
    ASSERT_NE(Program().commands.BackColorIndex, 0) << "the colour the shut-down would save";
    ASSERT_EQ(Messages(), std::vector<std::string>{});

    const std::string before = test::ReadBytes(ini);
    ASSERT_EQ(::chmod(ini.c_str(), where.table), 0);
    test::FolderMode mode(place.Path(), where.folder);
    ASSERT_TRUE(test::Reaches(ini));
    test::RealMessageBoxes real;
    QSignalSpy ended(&main, &MDIForm1::Ended);
    test::BoxMet met;
    int endedWhileShown = -1;
    {
        test::OrdinaryUser user;
        ASSERT_TRUE(user.Held());
        ASSERT_FALSE(test::MayWrite(ini) && test::MayWrite(place.Path())) << "the fixture's modes";
        // Quit from the chart window's keys.
        met = test::AnswerTheBox(
            answer, where.what, [&] { Type(Qt::Key_X, Qt::ControlModifier); },
            [&](QMessageBox&) { endedWhileShown = static_cast<int>(ended.count()); });
    }

    ASSERT_TRUE(met.shown) << "no box came up while the program closed";
    EXPECT_EQ(met.text, kRefused);
    EXPECT_EQ(met.title, "Ranvikチャート");
    EXPECT_EQ(met.icon, QMessageBox::Warning);
    EXPECT_FALSE(met.stuck) << "the box did not take the answer";
    // The shut-down waited for the answer, then went on to its end.
    EXPECT_EQ(endedWhileShown, 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(main.isVisible());
    for (int no = 1; no <= 3; ++no) EXPECT_EQ(Slot(no), nullptr) << no;
    EXPECT_EQ(test::ReadBytes(ini), before);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SettingsRefusedJourney,
    testing::Combine(testing::ValuesIn(test::kAnswers), testing::ValuesIn(test::kUnwritablePlaces)),
    [](const testing::TestParamInfo<std::tuple<Answer, UnwritablePlace>>& info) {
        const bool folder = std::get<1>(info.param).folder == 0555;
        return std::string(std::get<0>(info.param).id) + (folder ? "InAReadOnlyFolder" : "ToAReadOnlyFile");
    });

}  // namespace
}  // namespace ranvik
