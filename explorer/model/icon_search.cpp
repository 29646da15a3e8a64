#include "explorer/model/icon_search.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>
#include <unordered_map>

#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "codec/palettes.h"
#include "explorer/model/extract_writer.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/group_file.h"
#include "explorer/model/output_names.h"
#include "explorer/model/search_walk.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/shell_icons.h"
#include "platform/io/ascii_case.h"
#include "platform/io/little_endian.h"
#include "platform/io/sha256.h"

namespace glora {
namespace {

constexpr const char* kNoIcons = "holds no icons";
// What the outputs of files already done may hold of their sources (a native output's bytes lie
// in its file's groups) before the search waits for them to be written.
constexpr std::uint64_t kMaxHeldSourceBytes = 16u << 20;

// What a manifest tells of an output besides its bytes.
struct OutputFacts {
    const char* kind = "icon";
    int width = 0, height = 0, bits = 0;
    int groupId = -1;
    std::string groupName;
};

const OutputFacts kAnimatedCursorFacts{"animated cursor", 0, 0, 0, -1, {}};

// A stored group: its kind, its name and its largest image (most pixels, then most bits).
OutputFacts GroupFacts(const IconGroup& group) {
    OutputFacts facts;
    facts.kind = group.isCursor ? "cursor" : "icon";
    facts.groupId = group.resourceId;
    facts.groupName = group.resourceName;
    for (const IconEntry& entry : group.entries) {
        const IconEntryInfo info = PeekIconEntry(entry);
        const auto pixels = [](int w, int h) { return static_cast<std::int64_t>(w) * h; };
        const auto a = pixels(info.width, info.height);
        const auto b = pixels(facts.width, facts.height);
        if (a > b || (a == b && info.bitCount > facts.bits)) {
            facts.width = info.width;
            facts.height = info.height;
            facts.bits = info.bitCount;
        }
    }
    return facts;
}

// A drawn one-image icon: its depth is the bit count of its directory's only line.
OutputFacts DrawnFacts(int size, std::span<const std::uint8_t> bytes) {
    OutputFacts facts;
    facts.width = facts.height = size;
    if (bytes.size() >= 14) facts.bits = LoadLe16(bytes.data() + 12);
    return facts;
}

struct DigestHash {
    std::size_t operator()(const Sha256Digest& d) const {
        std::size_t h = 0;
        for (std::size_t i = 0; i < sizeof h; ++i) h = (h << 8) | d[i];
        return h;
    }
};

class IconSearch final : public SearchWalkVisitor {
  public:
    IconSearch(const ExtractOptions& options, ExtractEvents& events, ExtractWriter& writer,
               ExtractTally& tally)
        : m_options(options),
          m_events(events),
          m_told(events.WantsOutputs()),
          m_tally(tally),
          m_outputs(writer) {}

    void SearchPath(const std::filesystem::path& path) {
        // What the last path wrote is on disk before this one is looked at (it may name it).
        Settle();
        // A path given is most often a file: opening it first spares a look at what it is.
        auto file = std::make_shared<ShellIconFile>();
        const Status opened = file->Open(path);
        file->KeepOnlySharedIcons();  // each icon is extracted once
        if (file->IsOpen()) {
            ExtractOpened(path, std::move(file), opened);
            return;
        }
        std::error_code ec;
        const auto status = std::filesystem::status(path, ec);
        if (std::filesystem::is_directory(status)) {
            // The folder's files are listed before any is extracted: when the output folder is
            // the one searched ("glora extract ." writes to "."), what this run writes is never
            // read back.
            WalkSearchFolder(path, m_options.recursive, *this);
        } else if (std::filesystem::exists(status)) {
            ++m_tally.filesRead;
            Skip(path, opened.reason);
        } else {
            Report([this, path] {
                m_events.PathMissing(path);
                m_tally.hardFailure = true;
            });
        }
    }

    // Books the outputs still in flight.
    void Finish() { Settle(); }

    bool Stopped() const override { return m_stopped; }
    void FolderListed(const std::filesystem::path&) override {
        ++m_progress.folders;
        ShowProgress();
    }
    bool Wants(const std::filesystem::path& file) override {
        return MatchesSearchKinds(file.filename().string(), m_options.kinds);
    }
    void Visit(const std::filesystem::path& file) override { ExtractFile(file); }
    // The output folder below a searched one holds what this run wrote.
    bool Enters(const std::filesystem::path& folder) override {
        std::error_code ec;
        return m_options.dryRun || !std::filesystem::equivalent(folder, m_options.outDir, ec);
    }

  private:
    // What the search tells (a line on the error stream and its count) goes in turn with the
    // outputs, which may still be in flight: it shows after them, and not at all when one of them
    // failed, as the search would have stopped there.
    void Report(std::function<void()> report) { m_outputs.AddNote(std::move(report)); }

    void Skip(const std::filesystem::path& path, const std::string& reason) {
        Report([this, path, reason] {
            m_events.Skipped(path, reason);
            ++m_tally.filesSkipped;
            ++m_tally.skipReasons[reason];
        });
    }

    void IconFailed(const std::filesystem::path& path, std::size_t index,
                    const std::string& reason) {
        Report([this, path, index, reason] {
            m_events.IconsFailed(path, index, 1, reason);
            ++m_tally.iconsFailed;
        });
    }

    // The outputs of one source file: their stem, and what they may still write.
    struct SourceOutputs {
        std::shared_ptr<OutputSource> source;
        std::uint64_t bytesLeft = 0;
        std::filesystem::path path;
    };

    SourceOutputs OutputsFor(const std::filesystem::path& path, const ShellIconFile& file) {
        auto source = std::make_shared<OutputSource>();
        source->name = path.filename().string();
        source->serial = m_tally.filesRead;
        return {std::move(source), FileAllowanceBytes(file.FileSize()), path};
    }

    // False when the output was not written: the search is stopped when the output folder
    // refuses the file (every later file would fail the same way), and the source's outputs end
    // when their allowance is spent. A name already taken on disk is never replaced: the
    // source's outputs move on to the next free stem ("~2", as for two sources of one name).
    // The file may still be in flight on return; so may the search's reports, which follow it.
    // Under `unique` an output whose bytes were made before is only counted (and told), and
    // costs no allowance. The writer makes the digests: it spends its own processor on them.
    bool Write(SourceOutputs& to, std::size_t index, const char* extension, OutputBytes bytes,
               const OutputFacts& facts) {
        // An output already failed: the search stops now rather than make more.
        if (m_outputs.Failed() && !Settle()) return false;
        if (m_options.dryRun) return WriteDry(to, index, extension, bytes, facts);
        const std::uint64_t size = bytes.Size();
        const std::uint64_t cost = OutputCostBytes(size);
        if (cost > to.bytesLeft) {
            // Outputs in flight may still turn out the same as earlier ones and give back what
            // they took: once they are settled the allowance left is exact.
            if (!Settle()) return false;
            to.bytesLeft += std::exchange(to.source->refunded, 0);
            if (cost > to.bytesLeft) {
                if (m_options.unique) {
                    const Sha256Digest digest = Sha256Of(bytes.Pieces());
                    if (const auto seen = m_written.find(digest); seen != m_written.end()) {
                        Report([this, path = to.path, index, size, digest, facts,
                                sameAs = seen->second] {
                            TellSame(path, index, size, digest, facts, sameAs);
                        });
                        return true;
                    }
                }
                return false;
            }
        }
        to.bytesLeft -= cost;
        Made(size);
        OutputHooks hooks;
        hooks.digest = m_options.unique || m_told;
        if (m_options.unique) {
            hooks.admit = [this, source = to.source, path = to.path, index, size, cost,
                           facts](const Sha256Digest& digest) {
                const auto seen = m_written.find(digest);
                if (seen == m_written.end()) return true;
                source->refunded += cost;
                TellSame(path, index, size, digest, facts, seen->second);
                return false;
            };
        }
        if (hooks.digest) {
            // Told once written: the name is the one it was written under.
            hooks.written = [this, source = to.source, path = to.path, index, extension, size,
                             facts](const Sha256Digest& digest) {
                const std::filesystem::path output =
                    m_options.outDir / OutputName(source->stem, index, extension);
                if (m_options.unique) m_written.emplace(digest, output);
                if (m_told) TellWritten(path, index, size, digest, facts, output);
            };
        }
        m_outputs.Add(to.source, index, extension, std::move(bytes), std::move(hooks));
        return true;
    }

    // The same without the writer: counted under the names a run into an empty folder would
    // give, the digests made here.
    bool WriteDry(SourceOutputs& to, std::size_t index, const char* extension,
                  const OutputBytes& bytes, const OutputFacts& facts) {
        const std::uint64_t size = bytes.Size();
        const bool digested = m_options.unique || m_told;
        const Sha256Digest digest = digested ? Sha256Of(bytes.Pieces()) : Sha256Digest{};
        if (m_options.unique) {
            if (const auto seen = m_written.find(digest); seen != m_written.end()) {
                Report([this, path = to.path, index, size, digest, facts, sameAs = seen->second] {
                    TellSame(path, index, size, digest, facts, sameAs);
                });
                return true;
            }
        }
        const std::uint64_t cost = OutputCostBytes(size);
        if (cost > to.bytesLeft) return false;
        to.bytesLeft -= cost;
        Made(size);
        ++m_tally.iconsWritten;
        if (to.source->stem.empty()) to.source->stem = m_dryStems.Reserve(to.source->name);
        const std::filesystem::path output =
            m_options.outDir / OutputName(to.source->stem, index, extension);
        if (m_options.unique) m_written.emplace(digest, output);
        if (m_told) {
            Report([this, path = to.path, index, size, digest, facts, output] {
                TellWritten(path, index, size, digest, facts, output);
            });
        }
        return true;
    }

    void Made(std::uint64_t size) {
        ++m_progress.icons;
        m_progress.bytes += size;
        ShowProgress();
    }

    void TellWritten(const std::filesystem::path& path, std::size_t index, std::uint64_t size,
                     const Sha256Digest& digest, const OutputFacts& facts,
                     const std::filesystem::path& output) {
        ExtractedOutput told = Told(path, index, size, digest, facts);
        told.output = output;
        m_events.Output(told);
    }

    // An output under `unique` whose bytes `sameAs` holds: nothing written, nothing spent.
    void TellSame(const std::filesystem::path& path, std::size_t index, std::uint64_t size,
                  const Sha256Digest& digest, const OutputFacts& facts,
                  const std::filesystem::path& sameAs) {
        ++m_tally.iconsSame;
        if (!m_told) return;
        ExtractedOutput told = Told(path, index, size, digest, facts);
        told.sameAs = sameAs;
        m_events.Output(told);
    }

    static ExtractedOutput Told(const std::filesystem::path& path, std::size_t index,
                                std::uint64_t size, const Sha256Digest& digest,
                                const OutputFacts& facts) {
        ExtractedOutput told;
        told.source = path;
        told.index = index;
        told.groupId = facts.groupId;
        told.groupName = facts.groupName;
        told.kind = facts.kind;
        told.width = facts.width;
        told.height = facts.height;
        told.bits = facts.bits;
        told.bytes = size;
        told.sha256 = digest;
        return told;
    }

    void ShowProgress() {
        if (m_options.progress) m_options.progress(m_progress);
    }

    // Waits for the outputs and reports in flight and counts the outputs. False when one could
    // not be written: the search stops there (nothing after it was written or shown).
    bool Settle() {
        const ExtractWriter::Outcome outcome = m_outputs.Settle();
        m_heldBytes = 0;
        m_tally.iconsWritten += outcome.written;
        m_tally.iconsRenamed += outcome.renamed;
        if (!outcome.failed) return true;
        // Files opened after that source were read ahead of the failure; a search that stops at
        // once never gets to them.
        m_tally.filesRead = outcome.failedSerial;
        WriteFailed(outcome.name, outcome.reason);
        return false;
    }

    // Icons from `first` to `end` of a file not extracted because its allowance ran out: one line.
    void AllowanceReached(const std::filesystem::path& path, std::size_t first, std::size_t end) {
        if (first >= end) return;
        Report([this, path, first, end] {
            m_events.IconsFailed(path, first, end - first, kAllowanceReached);
            m_tally.iconsFailed += end - first;
        });
    }

    void WriteFailed(const std::string& name, const std::string& reason) {
        m_events.WriteFailed(m_options.outDir / name, reason);
        m_tally.hardFailure = true;
        m_stopped = true;
    }

    void ExtractFile(const std::filesystem::path& path) {
        auto file = std::make_shared<ShellIconFile>();
        const Status opened = file->Open(path);
        file->KeepOnlySharedIcons();  // each icon is extracted once
        ExtractOpened(path, std::move(file), opened);
    }

    // The file is shared with its native outputs, whose bytes may lie in it.
    void ExtractOpened(const std::filesystem::path& path, std::shared_ptr<const ShellIconFile> file,
                       const Status& opened) {
        // Opened while earlier outputs may still be in flight: when one of them failed, the
        // search stops before this file. Settle() also takes the count back to the source of
        // a failed output, for the files read ahead before the failure is seen.
        if (m_outputs.Failed() && !Settle()) return;
        ++m_tally.filesRead;
        ++m_progress.files;
        ShowProgress();
        if (!opened) {
            Skip(path, opened.reason);
            return;
        }
        if (m_options.native) {
            ExtractNative(path, std::move(file));
        } else {
            ExtractRendered(path, *file);
        }
    }

    // The explorer's way: every icon (every step of an animated cursor) drawn at the chosen size
    // into a white mask and a black colour plane, then saved at the depth the picture needs.
    void ExtractRendered(const std::filesystem::path& path, const ShellIconFile& file) {
        FileIconSteps steps;
        if (Status st = steps.Start(file, m_options.size); !st) {
            Skip(path, st.reason);
            return;
        }
        SourceOutputs outputs = OutputsFor(path, file);
        WriteRendered(path, steps, outputs);
    }

    // Each icon (or step) of the file drawn and written.
    void WriteRendered(const std::filesystem::path& path, FileIconSteps& steps,
                       SourceOutputs& outputs) {
        const int size = m_options.size;
        const int count = steps.Count();
        Surface mask(size, size), image(size, size);
        for (int i = 0; i < count && !m_stopped; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const LoadedIcon* icon = nullptr;
            int step = 0;
            if (Status st = steps.At(i, icon, step); !st) {
                if (st.code == StatusCode::kLimitReached) {
                    AllowanceReached(path, index, static_cast<std::size_t>(count));
                    return;
                }
                IconFailed(path, index, st.reason);
                continue;
            }
            mask.Fill(kWhite);
            image.Fill(kBlack);
            DrawIconEx(mask, 0, 0, *icon, step, size, size, kDiMask);
            DrawIconEx(image, 0, 0, *icon, step, size, size, kDiImage);
            // One look at the picture gives its depth and, at 256 colours, its palette.
            std::vector<std::uint8_t> bytes =
                EncodeIconFile(m_state, mask, image, SurveyColorPlane(image));
            if (bytes.empty()) {
                IconFailed(path, index, "cannot encode the icon");
                continue;
            }
            const OutputFacts facts = m_told ? DrawnFacts(size, bytes) : OutputFacts{};
            if (!Write(outputs, index, ".ico", OutputBytes::Of(std::move(bytes)), facts)) {
                // Only the allowance refuses an output before it is written.
                if (!m_stopped) AllowanceReached(path, index, static_cast<std::size_t>(count));
                return;
            }
        }
    }

    // As a resource extractor does: every stored group whole, its image data byte for byte.
    // Groups are numbered per kind (icon groups, cursor groups, animated cursors), as listed.
    void ExtractNative(const std::filesystem::path& path,
                       std::shared_ptr<const ShellIconFile> opened) {
        const ShellIconFile& file = *opened;
        SourceOutputs outputs = OutputsFor(path, file);
        // Shared with the outputs, whose bytes lie in its groups (or the file's).
        const auto held = std::make_shared<IconResources>();
        IconResources& all = *held;
        std::shared_ptr<const void> keep = held;
        std::uint64_t written = 0;
        bool cut = false;
        // False once the allowance is spent; the rest of the file is then reported in one line.
        auto writeGroup = [&](const IconGroup& group, std::size_t index, std::size_t count) {
            if (group.allowanceReached && group.entries.empty()) {
                AllowanceReached(path, index, count);
                cut = true;
                return false;
            }
            // The images go from the entries the file was read into straight to the output.
            GroupFilePieces bytes = SplitGroupFile(group, file.Kind() == IconFileKind::kNe);
            if (bytes.pieces.empty()) {
                IconFailed(path, index, "group holds no readable images");
                return true;
            }
            const OutputFacts facts = m_told ? GroupFacts(group) : OutputFacts{};
            m_heldBytes += bytes.size;
            if (!Write(outputs, index, group.isCursor ? ".cur" : ".ico",
                       OutputBytes::Of(std::move(bytes), keep), facts)) {
                if (!m_stopped) AllowanceReached(path, index, count);
                cut = true;
                return false;
            }
            ++written;
            return true;
        };
        auto writeGroups = [&](const std::vector<IconGroup>& groups) {
            for (std::size_t i = 0; i < groups.size() && !m_stopped && !cut; ++i) {
                if (!writeGroup(groups[i], i, groups.size())) return;
            }
        };
        if (file.Kind() == IconFileKind::kAnimatedCursor) {
            keep = opened;  // the frames lie in the file's animation
            m_heldBytes += file.FileSize();
            writeGroups(file.Animation().frames);
        } else {
            if (Status st = file.ReadAll(all); !st) {
                Skip(path, st.reason);
                return;
            }
            writeGroups(all.iconGroups);
            writeGroups(all.cursorGroups);
            for (std::size_t i = 0; i < all.aniCursors.size() && !m_stopped && !cut; ++i) {
                m_heldBytes += all.aniCursors[i].size();
                if (!Write(outputs, i, ".ani", OutputBytes::Borrowed(all.aniCursors[i], keep),
                           kAnimatedCursorFacts)) {
                    if (!m_stopped) AllowanceReached(path, i, all.aniCursors.size());
                    cut = true;
                    break;
                }
                ++written;
            }
        }
        // The outputs keep what their bytes lie in; what they keep is bounded.
        if (m_heldBytes > kMaxHeldSourceBytes) Settle();
        if (written == 0 && !m_stopped && !cut) Skip(path, kNoIcons);
    }

    const ExtractOptions& m_options;
    ExtractEvents& m_events;
    const bool m_told;  // the events want each output
    ExtractTally& m_tally;
    ExtractWriter& m_outputs;
    CodecState m_state;
    bool m_stopped = false;
    ExtractProgress m_progress;
    OutputStems m_dryStems;  // the stems of a dry run, which the writer never reserves
    // Under `unique`: the bytes of each output made, by digest, and where they were written
    // (told once the write is done).
    std::unordered_map<Sha256Digest, std::filesystem::path, DigestHash> m_written;
    // What the outputs handed to the writer since it was last settled keep of their sources.
    std::uint64_t m_heldBytes = 0;
};

}  // namespace

bool MatchesSearchKinds(std::string_view fileName, std::span<const std::string> kinds) {
    if (fileName.size() < 3) return false;
    std::string last = AsciiLowerCase(fileName.substr(fileName.size() - 3));
    return std::find(kinds.begin(), kinds.end(), last) != kinds.end();
}

void RunIconSearch(const ExtractOptions& options, std::span<const std::filesystem::path> paths,
                   ExtractEvents& events, ExtractWriter& writer, ExtractTally& tally) {
    tally.unique = options.unique;
    IconSearch search(options, events, writer, tally);
    for (const std::filesystem::path& path : paths) search.SearchPath(path);
    search.Finish();
}

std::string SummaryLine(const ExtractTally& tally) {
    auto count = [](std::uint64_t n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    std::string line = count(tally.filesRead, "file", "files") + " read, " +
                       count(tally.iconsWritten, "icon", "icons") + " written";
    if (tally.iconsRenamed > 0) {
        line +=
            " (" + std::to_string(tally.iconsRenamed) + " under a new name: the name was taken)";
    }
    if (tally.unique) {
        line += ", " + count(tally.iconsSame, "icon", "icons") + " the same as one written";
    }
    if (tally.iconsFailed > 0) {
        line += ", " + count(tally.iconsFailed, "icon", "icons") + " failed";
    }
    line += ", " + count(tally.filesSkipped, "file", "files") + " skipped";
    if (!tally.skipReasons.empty()) {
        line += " (";
        bool first = true;
        for (const auto& [reason, n] : tally.skipReasons) {
            if (!first) line += ", ";
            first = false;
            line += std::to_string(n) + ' ' + reason;
        }
        line += ')';
    }
    return line;
}

}  // namespace glora
