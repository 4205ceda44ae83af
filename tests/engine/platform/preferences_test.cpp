/*
 * Checks what preferences keep across launches and when they reach the disk: ten seconds after a
 * change, on a flush, at a pause, and at once while paused. Prefs asks for the service anew on
 * each call, as a relaunch brings a new one. Saved reads the file itself, past whatever the
 * service holds in memory.
 */
#include "engine/platform/preferences.h"

#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PreferencesTest : public EngineTest {
protected:
    static Preferences& Prefs() { return Service<Preferences>(); }
    std::string Saved() const { return m_Files.Peek("preferences.json").value_or(""); }
};

TEST_F(PreferencesTest, KeepTheirValuesAndTypesAcrossLaunches) {
    Prefs().SetInt("int", -5);
    Prefs().SetInt("float", 1);
    Prefs().SetFloat("float", 1);
    Prefs().SetString("text", "ёж\n");
    Prefs().SetInt("gone", 1);
    Prefs().Remove("gone");
    Relaunch();

    EXPECT_EQ(Prefs().GetInt("int"), -5);
    EXPECT_EQ(Prefs().GetFloat("float"), 1);
    EXPECT_EQ(Prefs().GetString("text"), "ёж\n");
    // The later SetFloat replaced the int under this key, type included, so reading an int gives
    // the fallback.
    EXPECT_EQ(Prefs().GetInt("float", 9), 9);
    EXPECT_FALSE(Prefs().Has("gone"));

    Prefs().RemoveAll();
    Relaunch();
    EXPECT_FALSE(Prefs().Has("int"));
}

TEST_F(PreferencesTest, ReachTheDiskSoonAndAroundAPause) {
    Prefs().SetInt("late", 1);
    RunSeconds(9);
    EXPECT_EQ(Saved(), "");
    RunSeconds(1);
    EXPECT_THAT(Saved(), HasSubstr("late"));

    m_Files.operations.clear();
    // Setting the value it already has is no change, so the flush has nothing to write.
    Prefs().SetInt("late", 1);
    Prefs().Flush();
    EXPECT_THAT(m_Files.operations, IsEmpty());

    Prefs().SetInt("before", 1);
    Engine::Current().SetPaused(true);
    EXPECT_THAT(Saved(), HasSubstr("before"));
    Prefs().SetInt("during", 1);
    EXPECT_THAT(Saved(), HasSubstr("during"));
}

TEST_F(PreferencesTest, AFailedFlushIsTriedAgain) {
    Prefs().SetInt("kept", 1);
    // The very next file operation fails. The change must stay pending after that, for the timed
    // write to save it.
    m_Files.FailAfter(0);
    Prefs().Flush();
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
    RunSeconds(10);
    EXPECT_THAT(Saved(), HasSubstr("kept"));
}

TEST_F(PreferencesTest, ABadFileIsNeverWrittenOver) {
    Relaunch([this] { m_Files.Put("preferences.json", R"({"farm":)"); });
    // A file that cannot be read must not pass for an empty one, or the next save would replace
    // it. One that can be read but not parsed is set aside under another name.
    m_Files.Deny("preferences.json");
    EXPECT_THROW(Prefs(), FileError);

    m_Files.Heal();
    EXPECT_FALSE(Prefs().Has("farm"));
    EXPECT_EQ(m_Files.Peek("preferences.json.damaged"), R"({"farm":)");
}

}  // namespace
}  // namespace quoffles
