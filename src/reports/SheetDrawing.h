#pragma once
// A printout drawn rather than written: pages of straight rules and pieces of text placed in
// millimetres from the top-left corner of the paper, in the Arial (Helvetica) face. The window
// paints it with QPainter (preview, printer, PDF); the command line writes it as a PDF without a
// window system (drawingPdf). Both place the text by the same font widths, so a name cut to fit a
// box fits it in either.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// Letter paper.
inline constexpr double LetterWidthMm = 215.9;
inline constexpr double LetterHeightMm = 279.4;

struct DrawnRule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double widthMm = 0.3;
};

enum class TextAnchor { Left, Centre, Right };

// Text on its baseline: `x` is the left end, the centre or the right end as `anchor` says.
struct DrawnText {
    double x = 0, y = 0;
    std::string text; // Windows-1252, one line
    double points = 10;
    bool bold = false;
    TextAnchor anchor = TextAnchor::Left;
};

struct DrawnPage {
    std::vector<DrawnRule> rules;
    std::vector<DrawnText> texts;
};

struct SheetDrawing {
    double widthMm = LetterWidthMm;
    double heightMm = LetterHeightMm;
    std::vector<DrawnPage> pages;
};

// The width of a text in the Arial (Helvetica) face, in millimetres.
double textWidthMm(std::string_view text, double points, bool bold);
// The text cut to the longest beginning that fits the width.
std::string fitToWidth(std::string_view text, double points, bool bold, double widthMm);
// The left end of a text placed by its anchor.
double textLeftMm(const DrawnText& t);

// The drawing as a PDF (the standard Helvetica faces, nothing embedded). `title` goes into the
// document information.
std::string drawingPdf(const SheetDrawing& drawing, const std::string& title);

} // namespace tolvane
