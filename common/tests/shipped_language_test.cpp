// Checks the language files the suite ships (language/ of the source tree).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/lang_text.h"
#include "common/text_encoding.h"

namespace glora {
namespace {

// The language folder of the source tree, passed in by the build as a macro.
const std::filesystem::path kSourceFolder = GLORA_LANGUAGE_SOURCE_DIR;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Parameterised by file name, so each TEST_P below runs once for each shipped language file.
class ShippedLanguage : public ::testing::TestWithParam<const char*> {
  protected:
    std::filesystem::path File() const { return kSourceFolder / GetParam(); }
};

// Every number from kFirstTextNumber to kLastTextNumber must give a non-empty text through the
// same reader the programs use.
TEST_P(ShippedLanguage, HasANonEmptyTextForEveryNumber) {
    ASSERT_TRUE(std::filesystem::is_regular_file(File())) << File();
    for (int n = kFirstTextNumber; n <= kLastTextNumber; ++n)
        EXPECT_FALSE(LangTextFromFile(File(), n).empty()) << "text " << n;
}

// Reads the raw bytes so the encoding and line ends are checked as stored. Lines starting with ';'
// are comments, [language] holds only locale= lines, and every other line must be a number=text
// pair in [main].
TEST_P(ShippedLanguage, IsUtf8WithOneKeyPerNumberAndNothingCut) {
    const std::string text = ReadAll(File());
    ASSERT_TRUE(IsValidUtf8(text));
    std::istringstream lines(text);
    std::string line;
    std::set<int> seen;
    std::string section;
    while (std::getline(lines, line)) {
        ASSERT_EQ(line.find('\r'), std::string::npos) << "stray CR: " << line;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line;
            continue;
        }
        // Besides the texts, a file names the locale of the toolkit's own texts.
        if (section == "[language]") {
            EXPECT_EQ(line.rfind("locale=", 0), 0u) << line;
            continue;
        }
        ASSERT_EQ(section, "[main]") << line;
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        const int number = std::stoi(line.substr(0, eq));
        // Comparing the key with to_string of the parsed number refuses keys that stoi would still
        // accept, such as "012" or " 12". A key with no leading number makes stoi throw, which
        // fails the test.
        EXPECT_EQ(std::to_string(number), line.substr(0, eq)) << line;
        EXPECT_TRUE(number >= kFirstTextNumber && number <= kLastTextNumber) << line;
        EXPECT_TRUE(seen.insert(number).second) << "duplicate " << number;
        const std::string value = line.substr(eq + 1);
        // If CutUtf8 would shorten a value, it is longer than kLangTextMax characters, and the
        // programs would lose its end.
        EXPECT_EQ(CutUtf8(value, kLangTextMax).size(), value.size()) << "too long: " << number;
    }
}

// Names each instance by the file name up to its first dot, so "english.lng" runs as "english".
INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, ::testing::Values("english.lng", "russian.lng"),
                         [](const auto& p) {
                             std::string name = p.param;
                             return name.substr(0, name.find('.'));
                         });

// The texts must match exactly, including the '&' that marks each access key.
TEST(ShippedLanguage, KeepsTheFixedWording) {
    const std::map<std::pair<std::string, int>, std::string> expected = {
        // The design captions of the explorer are the Russian texts.
        {{"russian.lng", 1}, "&Действия"},
        {{"russian.lng", 12}, "&Язык интерфейса"},
        {{"russian.lng", 16}, "С&оветы..."},
        {{"russian.lng", 18}, "Са&йт программы..."},
        {{"russian.lng", 24}, "Запустить поиск"},
        {{"russian.lng", 34}, "поиск в подпапках"},
        {{"russian.lng", 42}, "Укажите активную точку курсора"},
        {{"russian.lng", 233}, "показывать \"Советы\" при запуске программы"},
        {{"russian.lng", 252}, "Tierpack"},
        // The editor's English menu captions and option texts.
        {{"english.lng", 48}, "&Create New Icon..."},
        {{"english.lng", 63}, "Paste &Opaque"},
        {{"english.lng", 72}, "Rotate 90° &Left"},
        {{"english.lng", 74}, "Reflect from Ri&ght"},
        {{"english.lng", 91}, "Program &Web-site..."},
        {{"english.lng", 257}, "&Shader Effect"},
        {{"english.lng", 269}, "Fit To Shrink (Keep Aspect)"},
        {{"english.lng", 10}, "&Pixwright..."},
    };
    for (const auto& [where, text] : expected)
        EXPECT_EQ(LangTextFromFile(kSourceFolder / where.first, where.second), text)
            << where.first << " " << where.second;
}

}  // namespace
}  // namespace glora
