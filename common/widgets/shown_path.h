#pragma once

#include <filesystem>

#include <QString>

class QUrl;

namespace glora {

// The message when a chosen path cannot be told apart from another.
inline constexpr int kTextAmbiguousName = 300;

// Linux names are bytes. Qt shows them as text, each byte that is not UTF-8 as U+FFFD, and that
// text encoded again names another file or none. These turn the paths Qt hands back into the
// real names.

// The text a path is shown as.
QString ShownPath(const std::filesystem::path& path);

struct RealPath {
    std::filesystem::path path;
    // Two or more entries of one folder show as the same component (their names differ only in
    // bytes that are not UTF-8): the path cannot be told. `path` is then that folder.
    bool ambiguous = false;
};

// A path Qt handed back (chosen or typed in a dialog), component by component against the real
// entries: a component without U+FFFD stands for its UTF-8 bytes; one with it for the one entry
// of its folder that shows as that text. A component that matches nothing (a new name typed in a
// save dialog) is taken as typed.
RealPath FindRealPath(const QString& shown);

// The local file a URL names, with the bytes the URL carries: file managers percent-encode names
// that are not UTF-8, which the URL's decoded text would lose. Empty for a URL that is not local.
std::filesystem::path LocalPathOfUrl(const QUrl& url);

}  // namespace glora
