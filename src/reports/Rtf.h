#pragma once
// Rich text of our own: a small document model, a reader and a writer for the part of RTF the
// reports produce and the report window saves: font and colour tables, paragraphs with a left
// indent, tab stops and a page break before them, runs that are plain, bold, italic, underlined or
// struck through in a font, size and colour, escaped characters, \'hh and \uN characters, and
// embedded PNG (and JPEG) pictures. What other editors add is read with tolerance: unknown control
// words are ignored and unknown destinations skipped, never an error.
//
// Text in the model is UTF-8. Blanks are kept exactly as written: report columns depend on them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct RtfCharFormat {
    std::string font; // family name; empty for the document's default font
    float size = 12;  // points, in half-point steps
    bool bold = false, italic = false, underline = false, strike = false;
    std::optional<Rgb> color; // nothing: the automatic (viewer's) text colour
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfPicture {
    std::string type = "png"; // "png" or "jpeg"
    std::string data;         // the image file's bytes
    int widthPixels = 0, heightPixels = 0;
    int widthTwips = 0, heightTwips = 0; // the size it is shown at
    bool operator==(const RtfPicture&) const = default;
};

// The character that stands for a picture in the text (U+FFFC, as UTF-8).
inline constexpr std::string_view RtfObjectChar = "\xEF\xBF\xBC";
// A line break inside a paragraph (U+2028, as UTF-8).
inline constexpr std::string_view RtfLineSeparator = "\xE2\x80\xA8";

struct RtfRun {
    std::string text; // UTF-8; a picture's run holds the object character
    RtfCharFormat format;
    std::optional<RtfPicture> picture;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfCharFormat mark;    // the format of the paragraph's end (what an empty line is shown in)
    int leftIndent = 0;    // twips
    std::vector<int> tabs; // tab stops, twips
    bool pageBreakBefore = false;
    bool operator==(const RtfParagraph&) const = default;

    std::string text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    bool operator==(const RtfDocument&) const = default;

    // The paragraphs' texts joined by "\n".
    std::string plainText() const;
};

// What one file may ask of the reader. Whatever a file asks for, reading it takes memory and time
// in proportion to its size: group nesting, tab stops per paragraph, font-name length, indents and
// the shown size of pictures are held to these bounds; a picture larger than the pixel limits is
// left out; a document whose text or paragraph count passes its limit is refused. Where pictures
// are decoded for showing, the pixels of all of them together are bounded as well: the pictures
// past that bound are shown as placeholders.
struct RtfLimits {
    static constexpr std::size_t MaxDepth = 500;           // deeper groups are read as their parent
    static constexpr std::size_t MaxTabStops = 64;         // per paragraph; further stops ignored
    static constexpr std::size_t MaxFontNameLength = 64;   // longer names are cut
    static constexpr int MaxTwips = 31680;                 // 22 inches: indents, tabs, picture size
    static constexpr int MaxPictureSidePixels = 10000;     // a larger picture is left out
    static constexpr long MaxPicturePixels = 16'000'000L;  // width times height
    static constexpr long MaxDocumentPixels = 32'000'000L; // all pictures of one document
    static constexpr std::size_t MaxTextBytes = 16u << 20; // a larger document is refused
    static constexpr std::size_t MaxParagraphs = 500'000;  // likewise
};

// Whether a picture of this pixel size may be decoded.
inline bool pictureSizeAllowed(long width, long height) {
    return width > 0 && height > 0 && width <= RtfLimits::MaxPictureSidePixels &&
           height <= RtfLimits::MaxPictureSidePixels &&
           width * height <= RtfLimits::MaxPicturePixels;
}

// Reads rich text. Nothing when the bytes do not begin (after blanks) with "{\rtf", or when the
// document passes the text or paragraph limits above.
std::optional<RtfDocument> readRtf(std::string_view bytes);

// Writes the document as rich text: ASCII only (other characters as \'hh or \uN), CR LF between
// paragraphs. A run without a font name is written in the first font of the table.
std::string writeRtf(const RtfDocument& document);

// Joins neighbouring text runs of equal format (what the reader gives back).
void mergeRuns(RtfParagraph& paragraph);

// The pixel size of PNG image data, from its header; nothing when it is not PNG.
std::optional<std::pair<int, int>> pngSize(std::string_view data);

} // namespace tolvane
