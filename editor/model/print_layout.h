#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glora {

// How large the printout is: n x f printer pixels (its size on paper depends on the printer), or
// n x f screen pixels at 96 per inch.
enum class PrintSizeUnit { kPrinterPixels = 0, kScreenPixels = 1 };

// Printed side of an n x n icon at scale `factor`, in printer pixels for a printer of
// `printerDpi` dots per inch.
int PrintedPixels(int n, int factor, PrintSizeUnit unit, int printerDpi);
// The scale of a "100%" ... "800%" item: its first digit (1 when there is none).
int PrintScaleOf(std::string_view item);

// How a print went: through, or stopped with no printer to start on, a printer or file that
// could not be started, or a page the printer or file did not take.
enum class PrintOutcome { kDone, kNoPrinter, kCannotStart, kNotFinished };

constexpr int kTextNoPrinter = 292;
constexpr int kTextPrintCannotStart = 293;
constexpr int kTextPrintNotFinished = 305;

// The warning for a print that failed: text number and what follows it (the printer's or
// file's name); nothing for a print that went through.
struct PrintNote {
    int TextNumber = 0;
    std::string Suffix;
    friend bool operator==(const PrintNote&, const PrintNote&) = default;
};
std::optional<PrintNote> PrintFailureNote(PrintOutcome outcome, std::string_view where);

}  // namespace glora
