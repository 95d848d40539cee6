/*
 * Checks the framework settings as an asset: their defaults, the import of analytics keys from a
 * CSV table, and the round trip through a file on disk. The import and the loading share one rule,
 * that malformed input logs one error and leaves the fields as they were. The exceptions are an
 * import without a table, which clears the keys, and a missing file, which is refused silently.
 * The file tests save first and then damage the bytes that were written.
 */
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/extensions/VyraFrameworkSettingsExtension.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Testing {
namespace {

using namespace Orvane;
using namespace Orvane::Framework::Settings::Extensions;

using FrameworkSettings = EngineTest;

TEST_F(FrameworkSettings, StartWithTheDefaultsOfANewAsset)
{
    // The remote configuration tests expect these same values as the defaults of their keys, so a
    // changed default has to be changed there too.
    const VyraFrameworkSettings settings;
    EXPECT_EQ(settings.LatestAppVersion(), "0.0.0");
    EXPECT_EQ(settings.LogLevel, Framework::Common::VyraLogLevel::DEBUG);
    EXPECT_EQ(settings.ActiveGameSetup(), "default");
    EXPECT_EQ(settings.QualityUpdateInterval(), 300);
    EXPECT_EQ(settings.LowFPSThreshold(), 45);
    EXPECT_EQ(settings.LowFPSFramesToIgnoreAtStart(), 250);
    EXPECT_TRUE(settings.ShouldShowTracking() && settings.IsAppTrackingStartsNative());
    EXPECT_EQ(settings.AppTrackingOkButton(), "OK");
    EXPECT_EQ(settings.AppTrackingTermsButton(), "Terms & Use");
}

TEST_F(FrameworkSettings, TakeTheFirstAnalyticsKeyOfEachPlatformFromTheTable)
{
    VyraFrameworkSettings settings;
    // Mixes both line endings and has a blank line, which is skipped. The first row for a slot
    // wins, so ga-second does not replace ga-android. The platform is matched with its case:
    // "android" is not taken for "Android" and its value lands in the iOS slot.
    settings.csvFile = "Type,Data,Platform,Value\r\n"
                       "GameAnalytics,Game Key,Android,ga-android\r\n"
                       "\r\n"
                       "GameAnalytics,Game Key,android,ga-lower\r\n"
                       "GameAnalytics,Game Key,Android,ga-second\r\n"
                       "GameAnalytics,Secret Key,iOS,secret-ios\r\n"
                       "Adjust,App Token,Android,adjust\n";
    settings.ParseFromCsv();

    EXPECT_EQ(settings.GameAnalyticsKeys.GameKey.android, "ga-android");
    EXPECT_EQ(settings.GameAnalyticsKeys.GameKey.iOS, "ga-lower");
    EXPECT_EQ(settings.GameAnalyticsKeys.SecretKey.iOS, "secret-ios");
    EXPECT_EQ(settings.GameAnalyticsKeys.SecretKey.android, "");
}

TEST_F(FrameworkSettings, ChangeNoKeyForATableWithAShortRowOrHeader)
{
    // The first table lacks a cell in its row, the second a column in its header.
    for (const char* table : {"Type,Data,Platform,Value\nGameAnalytics,Game Key,Android\n", "Type,Data,Platform\n"}) {
        VyraFrameworkSettings settings;
        settings.GameAnalyticsKeys.GameKey.android = "kept";
        settings.csvFile = table;
        settings.ParseFromCsv();
        EXPECT_EQ(settings.GameAnalyticsKeys.GameKey.android, "kept") << table;
        // Taking the errors also empties the list, so each pass counts only its own.
        EXPECT_EQ(log.TakeErrors().size(), 1u) << table;
    }

    // With no table at all the outcome is the opposite: the error is logged, but the key already
    // set is wiped.
    VyraFrameworkSettings withoutTable;
    withoutTable.GameAnalyticsKeys.GameKey.android = "lost";
    withoutTable.ParseFromCsv();
    EXPECT_EQ(withoutTable.GameAnalyticsKeys.GameKey.android, "");
    EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre("CSV File is null."));
}

TEST_F(FrameworkSettings, SurviveAsAFileThatOnlyTheirOwnerReads)
{
    VyraFrameworkSettings saved;
    // The quotes and brackets have to survive being stored inside another text.
    saved.activeGameSetup = R"([{"id":"L2"}])";
    // 300 characters do not fit a length of one byte, so the longer form of the stored length is
    // exercised as well.
    saved.GameAnalyticsKeys.SecretKey.android = std::string(300, 's');
    saved.latestAppVersion = "9.9.9";
    VyraFrameworkSettingsExtension::SaveFrameworkSettings(saved);

    const std::string path = VyraFrameworkSettingsExtension::SettingsFilePath(saved);
    EXPECT_EQ(path, DataFile("VyraFrameworkSettings.pso"));
    // The mask keeps the special bits too, so the mode must be exactly read and write for the
    // owner, with nothing for group or others.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    VyraFrameworkSettings loaded;
    ASSERT_TRUE(VyraFrameworkSettingsExtension::LoadFrameworkSettings(loaded));
    EXPECT_EQ(loaded.activeGameSetup, saved.activeGameSetup);
    EXPECT_EQ(loaded.GameAnalyticsKeys.SecretKey.android, saved.GameAnalyticsKeys.SecretKey.android);
    // The latest version is not kept in the file: "9.9.9" was saved, yet loading gives the
    // default.
    EXPECT_EQ(loaded.LatestAppVersion(), "0.0.0");
}

TEST_F(FrameworkSettings, RefuseAFileWhoseLengthOrFormDoesNotHold)
{
    VyraFrameworkSettings saved;
    saved.activeGameSetup = "saved";
    VyraFrameworkSettingsExtension::SaveFrameworkSettings(saved);
    const std::string path = VyraFrameworkSettingsExtension::SettingsFilePath(saved);
    const std::string good = Files::Read(path);

    // The fixed offsets follow the file's layout: byte 17 marks the kind of value, 22 and 23 hold
    // the text's length, and the text starts at 24. They hold only while the saved text is long
    // enough to need two length bytes and what precedes it keeps its size.
    std::string longer = good;
    longer[22] = char(0xFF); // the text's length, past the end of the file
    longer[23] = char(0x7F);
    std::string truncated = good.substr(0, good.size() - 5);
    std::string notAString = good;
    notAString[17] = 5;
    std::string notJson = good;
    // Replaces the first character of the text with one that cannot begin JSON, while the length
    // around it stays right.
    notJson[24] = '#';

    for (const std::string& bad : {longer, truncated, notAString, notJson, std::string()}) {
        Files::WriteAtomically(path, bad);
        VyraFrameworkSettings loaded;
        EXPECT_FALSE(VyraFrameworkSettingsExtension::LoadFrameworkSettings(loaded));
        // A refused file leaves no partial result behind; the object still has its defaults.
        EXPECT_EQ(loaded.activeGameSetup, "default");
        EXPECT_EQ(log.TakeErrors().size(), 1u);
    }

    // A file that does not exist is an ordinary case: loading returns false and logs nothing.
    std::filesystem::remove(path);
    VyraFrameworkSettings untouched;
    EXPECT_FALSE(VyraFrameworkSettingsExtension::LoadFrameworkSettings(untouched));
    EXPECT_TRUE(log.TakeErrors().empty());
}

} // namespace
} // namespace Testing
