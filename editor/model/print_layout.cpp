/*
 * Works out a printout's size in printer pixels, reads the scale from a menu item's text, and
 * picks the warning for a failed print.
 */
#include "editor/model/print_layout.h"

namespace glora {

namespace {
constexpr int kScreenDpi = 96;
}  // namespace

int PrintedPixels(int n, int factor, PrintSizeUnit unit, int printerDpi) {
    const int pixels = n * factor;
    if (unit == PrintSizeUnit::kPrinterPixels || printerDpi <= 0) return pixels;
    // A 32-pixel icon at scale 2 on a 600 dpi printer gives 64 * 600 / 96 = 400. A dpi of zero or
    // less falls back to printer pixels.
    return pixels * printerDpi / kScreenDpi;
}

int PrintScaleOf(std::string_view item) {
    // Only the first character counts: "800%" gives 8, and an item starting with '0' or a
    // non-digit gives 1.
    if (item.empty() || item[0] < '1' || item[0] > '9') return 1;
    return item[0] - '0';
}

std::optional<PrintNote> PrintFailureNote(PrintOutcome outcome, std::string_view where) {
    // A given name goes two line breaks below the text; the no-printer note never carries it.
    const std::string named = where.empty() ? std::string() : "\n\n" + std::string(where);
    switch (outcome) {
        case PrintOutcome::kDone:
            return std::nullopt;
        case PrintOutcome::kNoPrinter:
            return PrintNote{kTextNoPrinter, {}};
        case PrintOutcome::kCannotStart:
            return PrintNote{kTextPrintCannotStart, named};
        case PrintOutcome::kNotFinished:
            return PrintNote{kTextPrintNotFinished, named};
    }
    return std::nullopt;
}

}  // namespace glora
