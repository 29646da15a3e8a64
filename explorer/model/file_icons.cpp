/*
 * Lists and redraws the icons held in one file for the explorer's search. FileIconSteps gives one
 * index over a file: either the steps of an animated cursor, all drawn from one loaded animation,
 * or still icons extracted one at a time. ListFileIcons stamps each result with the size and
 * modification time from StatTagFile. CheckTagSource and RenderTaggedIcon compare that stamp
 * before drawing, so a tag only redraws a file that is unchanged since it was listed.
 */
#include "explorer/model/file_icons.h"

#include <algorithm>

#include <sys/stat.h>

#include "platform/icons/ani_file.h"
#include "platform/icons/draw_icon.h"

namespace glora {

// Counts by drawing step 0, 1, 2, ... onto a throwaway 32x32 surface until DrawIconEx reports
// failure; an icon whose first draw fails counts zero.
int CountAniSteps(const LoadedIcon& icon) {
    Surface scratch(32, 32);
    int steps = 0;
    while (DrawIconEx(scratch, 0, 0, icon, steps, 32, 32, kDiNormal)) ++steps;
    return steps;
}

IconPreview MakePreview(const LoadedIcon& icon, int step) {
    IconPreview preview;
    // A step with no frame gives an empty preview, which ListFileIcons replaces with a blank one.
    const LoadedFrame* frame = icon.FrameForStep(step);
    if (frame == nullptr) return preview;
    const DecodedImage& image = frame->image;
    preview.width = image.width;
    preview.height = image.height;
    preview.argb.resize(static_cast<std::size_t>(image.width) * image.height);
    std::size_t i = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, ++i) {
            const Color c = image.color.GetPixel(x, y);
            std::uint32_t alpha = 255;
            if (image.HasAlpha()) {
                alpha = image.alpha[i];
            } else if (image.MaskAt(x, y) && (c & 0xFFFFFF) == kBlack) {
                alpha = 0;
            }
            preview.argb[i] = (alpha << 24) | (std::uint32_t{RedOf(c)} << 16) |
                              (std::uint32_t{GreenOf(c)} << 8) | BlueOf(c);
        }
    }
    return preview;
}

bool StatTagFile(const std::filesystem::path& path, std::uint64_t& size, std::int64_t& modifiedNs) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes; folders, devices and missing paths
    // return false with the outputs untouched.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uint64_t>(st.st_size);
    // Seconds and nanoseconds fold into one count, e.g. 3 s and 250 ns give 3000000250.
    modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

namespace {

constexpr const char* kNoIcons = "holds no icons";

}  // namespace

// Every field is reset first, so a restart over another file keeps nothing of the last one.
Status FileIconSteps::Start(const ShellIconFile& file, int size) {
    m_file = &file;
    m_size = size;
    m_animated = file.Kind() == IconFileKind::kAnimatedCursor;
    m_animation = LoadedIcon{};
    m_count = 0;
    if (m_animated) {
        if (Status st = LoadAniIcon(file.Animation(), size, size, m_animation); !st) return st;
        m_count = CountAniSteps(m_animation);
    } else {
        m_count = file.IconCount();
    }
    if (m_count <= 0) return Status::Error(kNoIcons);
    return Status::Ok();
}

Status FileIconSteps::At(int i, const LoadedIcon*& icon, int& step) {
    if (m_animated) {
        icon = &m_animation;
        step = i;
        return Status::Ok();
    }
    // Each still icon is extracted into the one m_still, so the pointer handed out shows the
    // latest icon and the previous one is overwritten.
    icon = &m_still;
    step = 0;
    return m_file->ExtractIcon(i, m_size, m_size, m_still);
}

namespace {

// An opened file and its icons, for one listing or one drawing.
struct OpenedIcons {
    ShellIconFile file;
    FileIconSteps steps;
};

// steps keeps a pointer to out.file, so the OpenedIcons must stay where it is after this call.
Status OpenIcons(const std::filesystem::path& path, int size, OpenedIcons& out) {
    if (Status st = out.file.Open(path); !st) return st;
    return out.steps.Start(out.file, size);
}

}  // namespace

Status ListFileIcons(const std::filesystem::path& path, int size, const std::atomic<bool>& stop,
                     std::uint64_t fileSerial, const IconCallback& onIcon,
                     const StepCallback& onStep) {
    FoundIcon found;
    found.tag.path = path;
    found.fileSerial = fileSerial;
    // The stamp is read before the file is opened, and every result shares it through its copy of
    // found.
    if (!StatTagFile(path, found.tag.fileSize, found.tag.modifiedNs)) {
        return Status::Error("not a readable file");
    }
    OpenedIcons icons;
    if (Status st = OpenIcons(path, size, icons); !st) return st;
    const bool animated = icons.steps.Animated();
    const int count = icons.steps.Count();
    found.tag.animated = animated;
    for (int i = 0; i < count; ++i) {
        if (stop.load(std::memory_order_relaxed)) break;
        // Progress goes only to files of two or more still icons, before each icon is read.
        if (onStep && !animated && count > 1) onStep(i, count);
        FoundIcon icon = found;
        icon.tag.index = i;
        const LoadedIcon* loaded = nullptr;
        int step = 0;
        if (icons.steps.At(i, loaded, step)) icon.preview = MakePreview(*loaded, step);
        if (icon.preview.argb.empty()) {
            // A blank picture keeps the numbering of the icons after it.
            icon.preview.width = icon.preview.height = size;
            icon.preview.argb.assign(static_cast<std::size_t>(size) * size, 0);
        }
        onIcon(std::move(icon));
    }
    return Status::Ok();
}

Status CheckTagSource(const IconTag& tag) {
    std::uint64_t fileSize = 0;
    std::int64_t modified = 0;
    if (!StatTagFile(tag.path, fileSize, modified)) {
        return Status::Error(StatusCode::kNotFound, "the file is no longer there");
    }
    if (fileSize != tag.fileSize || modified != tag.modifiedNs) {
        return Status::Error(StatusCode::kChanged, "the file has changed since it was listed");
    }
    return Status::Ok();
}

Status RenderTaggedIcon(const IconTag& tag, int size, Surface& mask, Surface& color,
                        AlphaImage* alpha, CursorSpot* cursor) {
    if (Status st = CheckTagSource(tag); !st) return st;
    OpenedIcons icons;
    if (Status st = OpenIcons(tag.path, size, icons); !st) return st;
    // The file is opened afresh, so a tag whose animated flag no longer matches, or whose index
    // falls outside the current count, is treated as a changed file.
    if (icons.steps.Animated() != tag.animated || tag.index < 0 ||
        tag.index >= icons.steps.Count()) {
        return Status::Error(StatusCode::kChanged, "the file no longer holds this icon");
    }
    const LoadedIcon* icon = nullptr;
    int step = 0;
    if (Status st = icons.steps.At(tag.index, icon, step); !st) return st;
    mask.Resize(size, size, kWhite);
    color.Resize(size, size, kBlack);
    DrawIconEx(mask, 0, 0, *icon, step, size, size, kDiMask);
    DrawIconEx(color, 0, 0, *icon, step, size, size, kDiImage);
    if (alpha != nullptr) {
        *alpha = {};
        // The alpha copy is taken only when the stored frame already has exactly size x size
        // pixels; a scaled draw leaves alpha empty.
        if (const LoadedFrame* frame = icon->FrameForStep(step);
            frame != nullptr && frame->image.width == size && frame->image.height == size) {
            *alpha = AlphaImageOf(frame->image);
        }
    }
    if (cursor != nullptr) {
        *cursor = {};
        if (const LoadedFrame* frame = icon->FrameForStep(step); frame != nullptr) {
            cursor->isCursor = icon->isCursor;
            // The hot spot is taken as stored in the frame and clamped into the drawn square, e.g.
            // 40 at size 32 becomes 31.
            cursor->x = std::clamp(frame->hotspotX, 0, size - 1);
            cursor->y = std::clamp(frame->hotspotY, 0, size - 1);
        }
    }
    return Status::Ok();
}

}  // namespace glora
