/*
 * Feeds eight readers of outside data with damaged copies of valid samples and checks what each
 * accepts or refuses. Feed drives them: a Mutator turns the samples into inputs, the test's
 * callback reads each one, and whatever is thrown is compared with the exception type the test
 * promises. Callbacks then check rules for accepted input, such as a store that reads back
 * unchanged or a label whose mesh stays finite. Feed stops at the first failing input, and its
 * messages for exceptions give the seed and number to repeat it.
 */
#include "content/levels/LevelFiles.h"
#include "core/save/SaveFile.h"
#include "framework/settings/VyraFrameworkSettings.h"
#include "framework/settings/extensions/VyraFrameworkSettingsExtension.h"
#include "framework/settings/utilities/parser/VyraCsvParser.h"
#include "gameplay/levelfiles/LevelFile.h"
#include "host/services/RemoteConfigFile.h"
#include "levels/level/LevelSet.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/Ui.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/ui/Markup.h"
#include "support/EngineTest.h"
#include "support/Mutator.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <limits>

namespace Testing {
namespace {

using Orvane::SaveSystem::SaveFile;
using Orvane::SaveSystem::SaveService;
namespace SettingsFile = Orvane::Framework::Settings::Extensions::VyraFrameworkSettingsExtension;

/// The readers of what comes from outside the program. Each test feeds one of them damaged copies of valid inputs:
/// every input must give a clear error or a default, and the sanitizers and ctest's time limit catch crashes and
/// hangs. A failure names the seed and the input's number, which VYRA_FUZZ_SEED and the count reproduce.
class ReaderFuzzTest : public EngineTest {
protected:
    // Matches the number of tests below and goes into the inputs per reader, so it should change
    // when a reader is added or removed.
    static constexpr int Readers = 8;

    /// Feeds `read` the inputs; it throws only what its reader promises, and `Promised` is that.
    template <class Promised = std::exception>
    void Feed(std::vector<std::string> samples, const std::function<void(const std::string&)>& read)
    {
        const int count = FuzzInputsPerReader(Readers, 400);
        const std::uint64_t seed = FuzzSeed();
        // The same seed and samples in the same order give the same inputs again, so reordering a
        // test's samples changes what an old seed means.
        Mutator mutator(seed, std::move(samples));
        for (int i = 0; i < count; ++i) {
            const std::string input = mutator.Next();
            try {
                read(input);
            } catch (const std::exception& error) {
                // Even a promised exception must carry a message, since a refusal has to say what
                // was wrong.
                if (IsA<Promised>(error))
                    EXPECT_STRNE(error.what(), "") << Where(seed, i);
                else
                    ADD_FAILURE() << Where(seed, i) << ": an unpromised " << typeid(error).name() << ": "
                                  << error.what();
            } catch (...) {
                ADD_FAILURE() << Where(seed, i) << ": something that is not an exception";
            }
            // The log is emptied after each input, so the error lines of a refusal do not carry
            // over to the next one.
            log.TakeErrors();
            log.Clear();
            // An ASSERT in the callback leaves only the callback, so this check is what ends the
            // run at the first bad input.
            if (HasFailure())
                return;
        }
    }

    template <class Promised>
    static bool IsA(const std::exception& error)
    {
        // With the default promise any standard exception will do; otherwise the pointer cast
        // gives null for a type that does not match.
        if constexpr (std::is_same_v<Promised, std::exception>)
            return true;
        else
            return dynamic_cast<const Promised*>(&error) != nullptr;
    }

    static std::string Where(std::uint64_t seed, int index) { return fmt::format("seed {}, input {}", seed, index); }

    static std::string Shipped(std::string_view path) { return Files::Read(Files::Shipped(path)); }
};

/// Something that no reader throws: the readers below that promise never to throw are held to it.
struct Nothing : std::exception {};

TEST_F(ReaderFuzzTest, SaveFileReadsBackWhatItAccepts)
{
    // Covers int, bool, float and double, with NaN and infinity among them because JSON has no
    // number for either.
    SaveService::SaveData store;
    store["level"] = 12;
    store["sound"] = true;
    store["volume"] = 0.75f;
    store["best"] = 1234.5678;
    store["odd"] = std::numeric_limits<double>::quiet_NaN();
    store["far"] = -std::numeric_limits<float>::infinity();
    store["Level_Counter_Of_Set"] = -7;

    Feed({SaveFile::ToText(store), SaveFile::ToText({}), "null"}, [](const std::string& input) {
        const SaveService::SaveData read = SaveFile::FromText(input);
        // What was accepted writes and reads back as the same store.
        const SaveService::SaveData again = SaveFile::FromText(SaveFile::ToText(read));
        // Equal sizes, with each key found again below, mean that both stores hold exactly the
        // same keys.
        ASSERT_EQ(again.size(), read.size());
        for (const auto& entry : read) {
            ASSERT_TRUE(again.contains(entry.first));
            const SaveService::Value& back = again.at(entry.first);
            // The type has to survive as well as the value: an int 12 must not come back as a
            // float. std::get below would throw if the alternatives differed.
            ASSERT_EQ(back.index(), entry.second.index());
            std::visit(
                [&](auto held) {
                    const auto kept = std::get<decltype(held)>(back);
                    // NaN is not equal to itself, so two NaNs are counted as a match by hand.
                    if constexpr (std::is_floating_point_v<decltype(held)>)
                        ASSERT_TRUE(kept == held || (std::isnan(kept) && std::isnan(held)));
                    else
                        ASSERT_EQ(kept, held);
                },
                entry.second);
        }
    });
}

TEST_F(ReaderFuzzTest, PreferencesStartEmptyOnADamagedFile)
{
    // The two large numbers are the limits of a 32-bit int, so a single added digit already
    // overflows.
    Feed<Nothing>({R"({"Level": 3, "name": "Vyra", "Sound": 1, "big": 2147483647, "low": -2147483648})", "{}"},
                  [this](const std::string& input) {
                      // Quitting writes the preferences, so the damaged file goes in between.
                      Quit();
                      Files::WriteAtomically(DataFile("preferences.json"), input);
                      Launch();
                      // A key of the wrong type reads as absent; an unreadable file as no keys at all.
                      Preferences::GetInt("Level");
                      Preferences::GetString("name", "none");
                      // For a key that counts as absent, GetInt must hand back the caller's
                      // default, here -5.
                      if (!Preferences::HasKey("Level")) {
                          ASSERT_EQ(Preferences::GetInt("Level", -5), -5);
                      }
                  });
}

TEST_F(ReaderFuzzTest, LevelFilesAreRefusedWithTheirError)
{
    std::vector<std::string> samples;
    for (const std::string& path : Files::List(Files::Shipped("data/levels"), ".json"))
        samples.push_back(Files::Read(path));
    // Without a single shipped level there would be nothing to damage and the test would prove
    // nothing.
    ASSERT_FALSE(samples.empty());
    Feed<Orvane::LevelFiles::LevelFileError>(std::move(samples), [this](const std::string& input) {
        // The game's loader refuses with an error line, and agrees with the gameplay's reader.
        Files::WriteAtomically(DataFile("fuzzed.json"), input);
        // The loader runs before the parser, because the parser throws on a refused input and so
        // leaves the callback. The two checks below therefore apply only to inputs that the parser
        // accepted.
        const bool isLoaded = Orvane::Content::LoadLevelFile(DataFile("fuzzed.json")) != nullptr;
        const Orvane::LevelFiles::LevelFile level = Orvane::LevelFiles::ParseLevelFile(input, "fuzzed.json");
        ASSERT_NE(level.FindTrack("main"), nullptr);
        ASSERT_TRUE(isLoaded);
    });
}

TEST_F(ReaderFuzzTest, LevelOrderIsRefusedAsJson)
{
    const Json settings = ParseJson(Shipped("data/settings/VyraFrameworkSettings.json"));
    // The second sample adds an entry with an empty id and one with no id at all.
    Feed<JsonError>({settings.at("activeGameSetup").get<std::string>(), R"([{"id":"L1"},{"id":""},{}])"},
                    [](const std::string& input) { Orvane::LevelSystem::ParseLevelOrder(input); });
}

TEST_F(ReaderFuzzTest, RemoteValuesAreRefusedOrConvert)
{
    Feed({R"({"gdprEnabled": true, "interstitialFrequency": 30, "storeUrl": "https://example.org/app?id=1",
              "ratio": 0.25, "list": [1, 2, {"a": null}], "none": null, "negative": -12})"},
         [](const std::string& input) {
             for (const auto& [key, text] : Host::RemoteConfigFile::ParseValues(input)) {
                 const Services::ConfigValue value(text, Services::ValueSource::Remote);
                 // Each text is tried as an integer, a fraction and a truth value. A URL cannot be
                 // read as an integer, for example, and the error is caught per conversion so that
                 // the others still run.
                 for (const auto& convert : std::initializer_list<std::function<void()>>{
                          [&] { value.LongValue(); }, [&] { value.DoubleValue(); }, [&] { value.BooleanValue(); }}) {
                     try {
                         convert();
                     } catch (const Services::ConfigValueError& error) {
                         ASSERT_STRNE(error.what(), "");
                     }
                 }
             }
         });
}

TEST_F(ReaderFuzzTest, KeyTableIsRefusedWhole)
{
    // Has CRLF line ends and an empty line between rows; the second sample is a header alone with
    // a plain line end.
    const std::string table = "Type,Data,Platform,Value\r\nAppKey,General,Android,a1b2c3\r\nAppKey,General,"
                              "IPhone,d4e5f6\r\n\r\nBannerId,Ads,Android,ca-app-pub-1\r\n";
    Feed<Nothing>({table, "Type,Data,Platform,Value\n"}, [](const std::string& input) {
        Orvane::Framework::Settings::Utilities::Parser::VyraCsvParser parser;
        if (const auto keys = parser.Parse(input)) {
            // The header uses up the first line, so each key needs a line break before it. The
            // sample has 5 breaks and 3 keys, and a last row without a break still fits the bound.
            ASSERT_LE(keys->size(), std::size_t(std::count(input.begin(), input.end(), '\n')));
        }
    });
}

TEST_F(ReaderFuzzTest, SettingsFilesAreRefusedWithoutAChange)
{
    Orvane::VyraFrameworkSettings settings;
    // Saving default settings first puts a valid file at the path, which then serves as the
    // sample.
    SettingsFile::SaveFrameworkSettings(settings);
    const std::string path = SettingsFile::SettingsFilePath(settings);
    const std::string sample = Files::Read(path);
    Feed<Nothing>({sample}, [&](const std::string& input) {
        Files::WriteAtomically(path, input);
        // A new object for each input, so that values loaded from an earlier one cannot hide a
        // change.
        Orvane::VyraFrameworkSettings loaded;
        const std::string before = ToText(Json(loaded));
        if (!SettingsFile::LoadFrameworkSettings(loaded)) {
            // A refused file must leave the settings exactly as they were, with no fields taken
            // over before the error was found.
            ASSERT_EQ(ToText(Json(loaded)), before);
        }
    });
}

TEST_F(ReaderFuzzTest, RichTextShowsWhatItCannotRead)
{
    GameObject& canvas = NewObject("Canvas");
    // The label gets a canvas and a sized rectangle, so that it can be laid out and meshed below.
    canvas.AddComponent<Ui::CanvasScaler>();
    canvas.AddComponent<Ui::Canvas>().Fit();
    GameObject& object = canvas.CreateChild("Label");
    object.AddComponent<Ui::RectTransform>().SetSizeDelta({400, 200});
    Ui::Text& label = object.AddComponent<Ui::Text>();
    label.SetFontSize(40);

    // The huge sizes sit near the float limit of about 3.4e38: 3e38em at a font size of 36 goes
    // past it. The "Ü" takes two bytes, so character and byte counts differ.
    Feed<Nothing>({"<b>Level</b> <size=150%>12</size>", "<color=#FF8800AA>gold</color> <i>x</i><link=shop>Buy</link>",
                   "<size=+10><color=\"red\">Über</color></size> <size=2em>big</size>", "plain text, <unknown> tag",
                   "<size=1e38>far</size><size=3e38em>too</size> <size=-1e38>far"},
                  [&](const std::string& input) {
                      const Ui::Markup rich = Ui::ParseMarkup(input, 36);
                      const Ui::Markup plain = Ui::ParseMarkup(input, 36, false);
                      // Reading tags can only take characters out, and a character takes at least
                      // one byte, so the counts can only shrink from input to plain to rich.
                      ASSERT_LE(rich.characters.size(), plain.characters.size());
                      ASSERT_LE(plain.characters.size(), input.size());
                      for (const Ui::StyledCharacter& character : rich.characters) {
                          // The cast keeps the comparison signed, so a negative link passes; as an
                          // unsigned number it would be huge and fail.
                          ASSERT_LT(character.link, int(rich.links.size()));
                          ASSERT_GE(character.size, 0);
                      }
                      Ui::ParseMarkupColor(input);
                      // Laid out and drawn, on screen and on a crisp display, as a label would be; a huge text is
                      // only read, since laying out megabytes of it would take the run's whole time.
                      if (input.size() > 65536)
                          return;
                      label.SetText(input);
                      label.PreferredSize();
                      for (const float pixelsPerUnit : {1.f, 3.f}) {
                          for (const Ui::Vertex& vertex : label.GetMesh({.pixelsPerUnit = pixelsPerUnit}).vertices) {
                              // A size that overflowed to infinity or became NaN on the way
                              // through layout would show up in these coordinates.
                              ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
                              ASSERT_TRUE(std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y));
                          }
                      }
                  });
}

} // namespace
} // namespace Testing
