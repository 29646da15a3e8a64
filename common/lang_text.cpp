#include "common/lang_text.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "common/settings.h"
#include "common/text_encoding.h"
#include "platform/io/app_paths.h"
#include "platform/io/file_bytes.h"
#include "platform/io/profile.h"

namespace glora {
namespace {

// A language file holds a few hundred short lines; a larger file is not one.
constexpr std::uint64_t kMaxLanguageFileBytes = 4u << 20;

// What tells one version of a language file from another.
struct FileStamp {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool operator==(const FileStamp&) const = default;
};

// A file changed this recently may change again within the file system's timestamp granularity
// without its stamp changing, so it is not trusted: it is read afresh until it has settled.
constexpr auto kSettleTime = std::chrono::seconds(2);

bool HasSettled(const FileStamp& stamp) {
    return std::filesystem::file_time_type::clock::now() - stamp.time >= kSettleTime;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    std::error_code sizeError, timeError;
    FileStamp stamp{file, std::filesystem::file_size(file, sizeError),
                    std::filesystem::last_write_time(file, timeError)};
    if (sizeError || timeError) return std::nullopt;
    return stamp;
}

// The texts of one file: its bytes and whether they are UTF-8 (else Windows-1251).
struct LanguageFileText {
    std::string text;
    bool utf8 = true;
};

std::string TextOf(const LanguageFileText& file, int number) {
    auto value = FindProfileValue(file.text, kLangSection, std::to_string(number));
    if (!value) return {};
    // Section and key names are ASCII, which Windows-1251 keeps as is, so converting the value
    // alone gives what converting the whole file would.
    std::string utf8 = file.utf8 ? std::move(*value) : Cp1251ToUtf8(*value);
    return std::string(CutUtf8(utf8, kLangTextMax));
}

bool ReadLanguageFile(const std::filesystem::path& file, LanguageFileText& out) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(file, bytes, kMaxLanguageFileBytes)) return false;
    out.text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.utf8 = IsValidUtf8(out.text);
    return true;
}

}  // namespace

class LanguageCache {
  public:
    std::string Text(const std::filesystem::path& file, int number) {
        const std::optional<FileStamp> stamp = StampOf(file);
        std::lock_guard lock(m_mutex);
        if (!stamp) {
            m_stamp.reset();
            return {};
        }
        if (m_stamp != stamp) {
            m_stamp.reset();
            if (!ReadLanguageFile(file, m_file)) return {};
            if (HasSettled(*stamp)) m_stamp = stamp;
        }
        return TextOf(m_file, number);
    }

  private:
    std::mutex m_mutex;
    std::optional<FileStamp> m_stamp;
    LanguageFileText m_file;
};

std::shared_ptr<LanguageCache> LanguageState::MakeLanguageCache() {
    return std::make_shared<LanguageCache>();
}

LanguageState LanguageState::Load(const Settings& settings, const AppPaths& paths,
                                  std::string_view unchosen) {
    LanguageState state;
    state.LangFile = settings.LanguageOr(unchosen);
    state.Folders = paths.LanguageFolders();
    return state;
}

std::filesystem::path LanguageState::FilePath() const {
    return FindInFolders(Folders, LangFile);
}

std::string LangTextFromFile(const std::filesystem::path& file, int number) {
    LanguageFileText text;
    if (!ReadLanguageFile(file, text)) return {};
    return TextOf(text, number);
}

std::string LanguageLocale(const LanguageState& state) {
    std::string locale = ReadIni(state.FilePath(), "language", "locale", "");
    if (!locale.empty()) return locale;
    static constexpr std::pair<std::string_view, std::string_view> kKnown[] = {
        {"english.lng", "en"}, {"russian.lng", "ru"}, {"german.lng", "de"}, {"french.lng", "fr"},
        {"spanish.lng", "es"}, {"italian.lng", "it"}, {"polish.lng", "pl"}, {"ukrainian.lng", "uk"},
    };
    std::string name = state.LangFile;
    for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const auto& [file, code] : kKnown)
        if (name == file) return std::string(code);
    return {};
}

std::string LangText(const LanguageState& state, int number) {
    if (!state.Cache) return LangTextFromFile(state.FilePath(), number);
    return state.Cache->Text(state.FilePath(), number);
}

void TakeLangText(const LanguageState& state, int number, std::string& word) {
    std::string text = LangText(state, number);
    if (!text.empty()) word = std::move(text);
}

}  // namespace glora
