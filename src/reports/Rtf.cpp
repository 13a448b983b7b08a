/*
 * Reads RTF into an RtfDocument of paragraphs and formatted runs, and writes such a document back
 * out as RTF. Reader walks the bytes once, keeping a stack of per-group State. Each group's
 * destination decides whether characters become text, font names, colour entries, picture data or
 * nothing. Runs collect in the paragraph being read until a break moves it into the document.
 * Input past the depth, paragraph or text limits either has its extra groups ignored or is refused
 * as a whole. Writer first gathers every font and colour used, writes those tables, then writes
 * each paragraph with a complete format before every run.
 */
#include "reports/Rtf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "store/Text.h"

namespace tolvane {

// Picture runs add their place-holder text too, so a paragraph's text shows where its pictures
// stand.
std::string RtfParagraph::text() const {
    std::string out;
    for (const RtfRun& run : runs)
        out += run.text;
    return out;
}

// Paragraphs are joined by a single '\n' with none after the last, so both an empty document and
// one empty paragraph give "".
std::string RtfDocument::plainText() const {
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i) out += '\n';
        out += paragraphs[i].text();
    }
    return out;
}

// Empty text runs are dropped before joining, so bold "a", plain "", bold "b" become one bold run
// "ab"; a picture run is never joined to a neighbour, and is kept even with empty text.
void mergeRuns(RtfParagraph& paragraph) {
    std::vector<RtfRun> merged;
    for (RtfRun& run : paragraph.runs) {
        if (run.text.empty() && !run.picture) continue;
        if (!merged.empty() && !run.picture && !merged.back().picture &&
            merged.back().format == run.format)
            merged.back().text += run.text;
        else
            merged.push_back(std::move(run));
    }
    paragraph.runs = std::move(merged);
}

// The width and height are the two big-endian 32-bit values at offsets 16 and 20, inside the IHDR
// chunk that must directly follow the PNG signature.
std::optional<std::pair<int, int>> pngSize(std::string_view data) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (data.size() < 24 || data.substr(0, 8) != signature || data.substr(12, 4) != "IHDR")
        return std::nullopt;
    // Bytes 00 00 01 00 at the offset give 256.
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(data[at + i]);
        return v;
    };
    std::uint32_t w = be32(16), h = be32(20);
    // A zero or implausibly large dimension counts as no size, so callers keep the size the RTF
    // declared.
    if (w == 0 || h == 0 || w > 1000000 || h > 1000000) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

// ------------------------------------------------------------------------------------ reading

namespace {

// Uses one to four bytes by range: U+00E9 becomes C3 A9, from 0xC0 | (0xE9 >> 6) and 0x80 | (0xE9
// & 0x3F).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// -1 marks a byte that is not a hex digit; every caller uses it to reject the byte or the escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Where the characters of the current group go; a child group inherits its parent's destination.
enum class Destination { Text, Skip, FontTable, ColorTable, Picture };

// One entry per open group; a new group starts as a copy of its parent's, so formatting set inside
// a group is undone when it closes.
struct State {
    Destination destination = Destination::Text;
    int font = -1; // index into the font table; -1 before \deff is known
    RtfCharFormat format;
    int leftIndent = 0;
    std::vector<int> tabs;
    bool pageBreakBefore = false;
    int unicodeSkip = 1;       // characters that follow \uN as its fallback
    bool ignorable = false;    // the group began with \*
    bool pictureGroup = false; // this group opened the picture (it ends it)
};

// Destinations whose text is not part of the document.
bool isSkippedDestination(std::string_view word) {
    static constexpr std::string_view skipped[] = {"stylesheet",
                                                   "info",
                                                   "header",
                                                   "headerl",
                                                   "headerr",
                                                   "headerf",
                                                   "footer",
                                                   "footerl",
                                                   "footerr",
                                                   "footerf",
                                                   "footnote",
                                                   "fldinst",
                                                   "listtable",
                                                   "listoverridetable",
                                                   "revtbl",
                                                   "rsidtbl",
                                                   "generator",
                                                   "xmlnstbl",
                                                   "themedata",
                                                   "colorschememapping",
                                                   "latentstyles",
                                                   "datastore",
                                                   "pgdsctbl",
                                                   "filetbl",
                                                   "nonshppict",
                                                   "object",
                                                   "objdata",
                                                   "private",
                                                   "template",
                                                   "author",
                                                   "operator",
                                                   "title",
                                                   "subject",
                                                   "keywords",
                                                   "comment",
                                                   "doccomm",
                                                   "annotation",
                                                   "atnid",
                                                   "atnauthor",
                                                   "bkmkstart",
                                                   "bkmkend",
                                                   "xe",
                                                   "tc",
                                                   "txe",
                                                   "userprops",
                                                   "mmathPr",
                                                   "wgrffmtfilter",
                                                   "passwordhash"};
    // Exact, case-sensitive match; a listed word makes the rest of the group Skip whether or not
    // \* came before it.
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

// Destinations that are read through even when marked ignorable.
bool isTransparentDestination(std::string_view word) {
    // Clearing ignorable lets these groups be read in the current destination instead of being
    // skipped as an unknown \* destination.
    return word == "shppict" || word == "fldrslt" || word == "field" || word == "upr" ||
           word == "ud";
}

// Used once per input: read() keeps all progress in the members below.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_in(bytes) {}

    // Reading stops at the end of input, on refusal, or when the document's own group closes,
    // which moves m_pos to the end so bytes after the final brace are ignored.
    std::optional<RtfDocument> read() {
        // This bottom entry lies outside the document's group; that group's state is the second
        // entry.
        m_stack.push_back(State{});
        while (m_pos < m_in.size() && !m_refused) {
            char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                openGroup();
            } else if (c == '}') {
                ++m_pos;
                closeGroup();
            } else if (c == '\\') {
                ++m_pos;
                controlSequence();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else {
                ++m_pos;
                literal(static_cast<unsigned char>(c));
            }
        }
        // A file that ends without closing its document group still keeps the paragraph being
        // read.
        if (!m_finished && !m_refused) finishParagraph(true);
        if (m_refused) return std::nullopt;
        // Runs are joined only here, after every paragraph is complete, so text added run by run
        // across group changes ends up in as few runs as their formats allow.
        for (RtfParagraph& p : m_doc.paragraphs)
            mergeRuns(p);
        return std::move(m_doc);
    }

private:
    State& state() { return m_stack.back(); }

    // Groups past MaxDepth are not pushed but counted, and their content is read in the enclosing
    // state; the counter lets closeGroup absorb their closing braces so the stack stays matched.
    void openGroup() {
        if (m_stack.size() >= RtfLimits::MaxDepth) {
            ++m_overflow;
            return;
        }
        State next = state();
        // Only destinations and formatting are inherited: \* and the picture it opened belong to
        // the group they appeared in.
        next.ignorable = false;
        next.pictureGroup = false;
        m_stack.push_back(std::move(next));
        m_pendingSkip = 0;
    }

    void closeGroup() {
        // Braces of groups that were never pushed must be matched first, or they would pop real
        // groups.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.size() <= 1) return; // an extra closing brace: ignored
        if (m_stack.size() == 2) {
            // The document's group closes: its last paragraph ends in the format in force here.
            finishParagraph(true);
            m_finished = true;
            m_pos = m_in.size();
            return;
        }
        // The group is popped before endPicture so the picture is placed in the enclosing group's
        // destination.
        State closing = std::move(m_stack.back());
        m_stack.pop_back();
        // A last font entry without its ';' is still recorded when its group closes.
        if (closing.destination == Destination::FontTable && !m_fontName.empty()) endFontEntry();
        if (closing.pictureGroup) endPicture();
        m_pendingSkip = 0;
    }

    // A control word is up to 32 letters followed by an optional signed number; "\fs24 x" gives
    // word "fs", parameter 24, the space is eaten as delimiter and "x" is read as text.
    void controlSequence() {
        if (m_pos >= m_in.size()) return;
        char c = m_in[m_pos];
        // Any non-letter after the backslash is a one-character control symbol.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        std::size_t start = m_pos;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])) &&
               m_pos - start < 32)
            ++m_pos;
        std::string_view word = m_in.substr(start, m_pos - start);
        bool hasParam = false;
        long param = 0;
        if (m_pos < m_in.size() &&
            (m_in[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_in[m_pos])))) {
            bool negative = m_in[m_pos] == '-';
            if (negative) ++m_pos;
            std::size_t digits = 0;
            while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos]))) {
                // Only the first ten digits count towards the value; the rest are still consumed.
                if (digits < 10) param = param * 10 + (m_in[m_pos] - '0');
                ++digits;
                ++m_pos;
            }
            hasParam = digits > 0;
            if (negative) param = -param;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;
        controlWord(word, hasParam, param);
    }

    // Handles the one-character escapes: escaped braces and backslash, hex bytes, \*, special
    // spaces and hyphens, and escaped line ends.
    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            literal(static_cast<unsigned char>(c));
            break;
        case '\'': {
            int hi = m_pos < m_in.size() ? hexValue(m_in[m_pos]) : -1;
            int lo = m_pos + 1 < m_in.size() ? hexValue(m_in[m_pos + 1]) : -1;
            // With a malformed \'hh nothing past the quote is consumed, so the following bytes are
            // read as ordinary input.
            if (hi < 0 || lo < 0) return;
            m_pos += 2;
            literal(static_cast<unsigned char>(hi * 16 + lo));
            break;
        }
        case '*':
            state().ignorable = true;
            break;
        case '~':
            character(U'\u00A0');
            break;
        case '_':
            character(U'-');
            break;
        case '\r':
        case '\n':
            paragraphBreak(false);
            break;
        default:
            break; // \- optional hyphen, \| and the like
        }
    }

    // The order of checks matters: \bin, then Skip, then destination words, then the \* rule, then
    // the word's meaning in the current destination.
    void controlWord(std::string_view word, bool hasParam, long param) {
        State& s = state();
        // Binary data is skipped wherever it is, so that its bytes are never read as text.
        if (word == "bin" && hasParam && s.destination != Destination::Picture) {
            m_pos = std::min(m_in.size(), m_pos + static_cast<std::size_t>(std::max(0L, param)));
            return;
        }
        // Destinations first: they decide what the rest of the group is.
        if (s.destination == Destination::Skip) return;
        if (word == "fonttbl") return setDestination(Destination::FontTable);
        if (word == "colortbl") return setDestination(Destination::ColorTable);
        if (word == "pict") return beginPicture();
        if (isSkippedDestination(word)) return setDestination(Destination::Skip);
        if (isTransparentDestination(word)) {
            s.ignorable = false;
            return;
        }
        // Any word other than a destination after \* skips the group, so "{\*\b x}" adds nothing.
        if (s.ignorable) return setDestination(Destination::Skip); // an unknown \* destination

        // In the font table \fN starts an entry and finishes any name pending; its letters become
        // the name, and words such as \fnil or \fcharset are ignored.
        if (s.destination == Destination::FontTable) {
            if (word == "f" && hasParam) {
                if (!m_fontName.empty()) endFontEntry();
                m_fontIndex = static_cast<int>(param);
            } else if (word == "u" && hasParam) {
                unicodeChar(param); // a name's characters outside the code page
            } else if (word == "uc" && hasParam) {
                s.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 10L));
            }
            return;
        }
        if (s.destination == Destination::ColorTable) {
            // A missing parameter gives 0; each ';' read in literal closes one entry.
            int v = static_cast<int>(std::clamp(param, 0L, 255L));
            if (word == "red")
                m_color.r = static_cast<std::uint8_t>(v), m_colorSet = true;
            else if (word == "green")
                m_color.g = static_cast<std::uint8_t>(v), m_colorSet = true;
            else if (word == "blue")
                m_color.b = static_cast<std::uint8_t>(v), m_colorSet = true;
            return;
        }
        if (s.destination == Destination::Picture) {
            pictureWord(word, hasParam, param);
            return;
        }

        RtfCharFormat& f = s.format;
        // A toggle without parameter or with a non-zero one turns on: \b sets bold and \b0 clears
        // it.
        bool on = !hasParam || param != 0;
        if (word == "par")
            paragraphBreak(false);
        else if (word == "page")
            paragraphBreak(true);
        else if (word == "sect")
            paragraphBreak(false);
        else if (word == "line")
            text(RtfLineSeparator);
        else if (word == "tab")
            character(U'\t');
        else if (word == "plain")
            resetCharFormat(s);
        else if (word == "pard") {
            // \pard applies at once to the paragraph being read, not only to the next one.
            s.leftIndent = 0;
            s.tabs.clear();
            s.pageBreakBefore = false;
            syncParagraph();
        } else if (word == "deff" && hasParam) {
            // The default font applies to the current group only if no font was chosen yet;
            // resetCharFormat uses it too.
            m_defaultFont = static_cast<int>(param);
            if (s.font < 0) s.font = m_defaultFont;
        } else if (word == "f" && hasParam)
            s.font = static_cast<int>(param);
        else if (word == "fs" && hasParam && param > 0)
            f.size = static_cast<float>(std::min(param, 3276L)) / 2.0f;
        else if (word == "b")
            f.bold = on;
        else if (word == "i")
            f.italic = on;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" ||
                 word == "uldash" || word == "ulth" || word == "ulwave")
            f.underline = on;
        else if (word == "ulnone")
            f.underline = false;
        else if (word == "strike" || word == "striked")
            f.strike = on;
        else if (word == "cf" && hasParam) {
            // The index refers to the colour table as read so far; an out-of-range index, or an
            // entry that had no components, leaves the text without a colour.
            if (param >= 0 && static_cast<std::size_t>(param) < m_colors.size())
                f.color = m_colors[static_cast<std::size_t>(param)];
            else
                f.color.reset();
        } else if (word == "li" && hasParam) {
            s.leftIndent = twips(param);
            syncParagraph();
        } else if (word == "tx" && hasParam) {
            // Tab stops past MaxTabStops are dropped; negative positions become 0.
            if (s.tabs.size() < RtfLimits::MaxTabStops) {
                s.tabs.push_back(std::max(0, twips(param)));
                syncParagraph();
            }
        } else if (word == "pagebb") {
            s.pageBreakBefore = on;
            syncParagraph();
        } else if (word == "uc" && hasParam)
            s.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 10L));
        else if (word == "u" && hasParam)
            unicodeChar(param);
        else if (word == "emdash")
            character(U'\u2014');
        else if (word == "endash")
            character(U'\u2013');
        else if (word == "bullet")
            character(U'\u2022');
        else if (word == "lquote")
            character(U'\u2018');
        else if (word == "rquote")
            character(U'\u2019');
        else if (word == "ldblquote")
            character(U'\u201C');
        else if (word == "rdblquote")
            character(U'\u201D');
        // every other control word changes nothing we keep
    }

    void setDestination(Destination d) { state().destination = d; }

    // Keeps every indent, tab and picture size within ±MaxTwips, so later arithmetic on them stays
    // in int range.
    static int twips(long value) {
        return static_cast<int>(std::clamp(value, -static_cast<long>(RtfLimits::MaxTwips),
                                           static_cast<long>(RtfLimits::MaxTwips)));
    }

    // \plain resets the character format to its defaults and the font to the \deff font.
    void resetCharFormat(State& s) {
        s.format = RtfCharFormat{};
        s.font = m_defaultFont;
    }

    // Paragraph properties belong to the paragraph being read.
    void syncParagraph() {
        m_paragraph.leftIndent = state().leftIndent;
        m_paragraph.tabs = state().tabs;
        m_paragraph.pageBreakBefore = state().pageBreakBefore || m_breakPending;
    }

    // The font number is resolved to a name now, so text read before its font entry, or in a font
    // the table lacks, gets an empty font name.
    RtfCharFormat currentFormat() {
        RtfCharFormat f = state().format;
        int font = state().font < 0 ? m_defaultFont : state().font;
        auto it = m_fonts.find(font);
        f.font = it == m_fonts.end() ? std::string{} : it->second;
        return f;
    }

    // \par ends the paragraph. \page puts a page break before the next text: an empty paragraph
    // simply starts on the new page, otherwise the paragraph ends and the next one does.
    void paragraphBreak(bool pageBreak) {
        if (state().destination != Destination::Text) return;
        // A page break on an empty paragraph only marks it, so "\page\page" gives one page break
        // and no empty paragraph.
        if (pageBreak && m_paragraph.runs.empty()) {
            m_breakPending = true;
            syncParagraph();
            return;
        }
        finishParagraph(false);
        // The flag set after finishing marks the next paragraph to start on a new page.
        m_breakPending = pageBreak;
        syncParagraph();
    }

    void finishParagraph(bool atEnd) {
        // Past MaxParagraphs the whole document is refused rather than shortened.
        if (m_doc.paragraphs.size() >= RtfLimits::MaxParagraphs) {
            refuse();
            return;
        }
        // The paragraph mark keeps the format in force at the break, which the writer writes back
        // before \par.
        m_paragraph.mark = currentFormat();
        m_doc.paragraphs.push_back(std::move(m_paragraph));
        // With atEnd nothing follows, so the fresh paragraph is not given the group's properties.
        m_paragraph = RtfParagraph{};
        m_breakPending = false;
        if (!atEnd) syncParagraph();
    }

    void literal(unsigned char b) {
        State& s = state();
        if (s.destination == Destination::Skip) return;
        // Picture hex digits are paired into bytes and any other byte, line ends included, is
        // ignored; a final unpaired digit is lost.
        if (s.destination == Destination::Picture) {
            int v = hexValue(static_cast<char>(b));
            if (v < 0) return;
            if (m_pictureNibble < 0) {
                m_pictureNibble = v;
            } else {
                m_picture.data += static_cast<char>(m_pictureNibble * 16 + v);
                m_pictureNibble = -1;
            }
            return;
        }
        if (s.destination == Destination::FontTable) {
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                return;
            }
            if (b == ';')
                endFontEntry();
            else
                fontNameChar(cp1252ToUtf8(std::string(1, static_cast<char>(b))));
            return;
        }
        if (s.destination == Destination::ColorTable) {
            // Each ';' closes one entry; an entry with no component, as the usual first one is, is
            // kept as no colour so later indices stay aligned.
            if (b == ';') {
                if (m_colorSet)
                    m_colors.push_back(m_color);
                else
                    m_colors.push_back(std::nullopt);
                m_color = {};
                m_colorSet = false;
            }
            return;
        }
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        // Control bytes other than tab and form feed are dropped; every other byte is read as
        // Windows-1252 and stored as UTF-8.
        if (b < 0x20 && b != '\t' && b != '\f') return;
        text(cp1252ToUtf8(std::string(1, static_cast<char>(b))));
    }

    void character(char32_t c) {
        const Destination d = state().destination;
        if (d != Destination::Text && d != Destination::FontTable) return;
        // Control characters are dropped however they are written (\uN as \'hh and plain bytes),
        // but for the tab and the form feed the text keeps.
        if (c < 0x20 && c != '\t' && c != '\f') return;
        std::string utf8;
        appendUtf8(utf8, c);
        if (d == Destination::FontTable && c == ';')
            endFontEntry(); // as a plain ';' does: a name never holds one
        else if (d == Destination::FontTable)
            fontNameChar(utf8);
        else
            text(utf8);
    }

    // Font names are UTF-8 like the text, cut to their limit between characters, never inside
    // one: a name that is not UTF-8 would be written back as other characters.
    // Control characters (a tab, a line end) are never part of a name, nor are the line break
    // and a picture's place holder, which a save writes as a control word or not at all.
    void fontNameChar(std::string_view utf8) {
        // Each call adds a whole character or nothing, so the byte limit never splits a UTF-8
        // sequence.
        if (utf8.size() == 1 && static_cast<unsigned char>(utf8[0]) < 0x20) return;
        if (utf8 == "\xE2\x80\xA8" || utf8 == "\xEF\xBF\xBC") return; // U+2028, U+FFFC
        if (m_fontName.size() + utf8.size() <= RtfLimits::MaxFontNameLength) m_fontName += utf8;
    }

    void unicodeChar(long param) {
        const Destination d = state().destination;
        if (d != Destination::Text && d != Destination::FontTable) return;
        long v = param < 0 ? param + 65536 : param;
        char32_t c = static_cast<char32_t>(v & 0xFFFF);
        if (c >= 0xD800 && c < 0xDC00) {
            m_highSurrogate = c;
        } else if (c >= 0xDC00 && c < 0xE000) {
            if (m_highSurrogate)
                character(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (c - 0xDC00));
            m_highSurrogate = 0;
        } else {
            character(c);
        }
        m_pendingSkip = state().unicodeSkip;
    }

    void text(std::string_view utf8) {
        if (state().destination != Destination::Text) return;
        // The limit counts bytes over the whole document, so a long file is refused, not cut
        // short.
        m_textBytes += utf8.size();
        if (m_textBytes > RtfLimits::MaxTextBytes) {
            refuse();
            return;
        }
        // Text extends the last run only when its format is the same and that run is not a
        // picture, so each format change starts a run.
        RtfCharFormat f = currentFormat();
        if (!m_paragraph.runs.empty() && !m_paragraph.runs.back().picture &&
            m_paragraph.runs.back().format == f)
            m_paragraph.runs.back().text += utf8;
        else
            m_paragraph.runs.push_back(RtfRun{std::string(utf8), f, std::nullopt});
    }

    // Sets m_pos to the end to stop read's loop, and read then returns no document.
    void refuse() {
        m_refused = true;
        m_pos = m_in.size();
    }

    void endFontEntry() {
        // An entry is recorded only with a known number and a non-empty trimmed name; a later
        // entry with the same number replaces the earlier one.
        std::string name = TrimName(m_fontName);
        if (m_fontIndex >= 0 && !name.empty()) m_fonts[m_fontIndex] = name;
        m_fontName.clear();
    }

    // The group that read \pict is marked as its owner, so closing that group finishes the picture
    // and nested groups do not.
    void beginPicture() {
        State& s = state();
        s.destination = Destination::Picture;
        s.pictureGroup = true;
        m_picture = RtfPicture{};
        m_picture.type.clear();
        m_pictureNibble = -1;
        m_scaleX = m_scaleY = 100;
        m_goalW = m_goalH = 0;
    }

    void pictureWord(std::string_view word, bool hasParam, long param) {
        // Parameters are clamped and a missing one gives 0.
        int v = hasParam ? static_cast<int>(std::clamp(param, -1000000L, 1000000L)) : 0;
        if (word == "pngblip")
            m_picture.type = "png";
        else if (word == "jpegblip")
            m_picture.type = "jpeg";
        else if (word == "emfblip" || word == "wmetafile" || word == "macpict" ||
                 word == "dibitmap" || word == "wbitmap" || word == "pmmetafile")
            m_picture.type = "unsupported";
        else if (word == "picw")
            m_picture.widthPixels = v;
        else if (word == "pich")
            m_picture.heightPixels = v;
        else if (word == "picwgoal")
            m_goalW = v;
        else if (word == "pichgoal")
            m_goalH = v;
        else if (word == "picscalex")
            m_scaleX = v;
        else if (word == "picscaley")
            m_scaleY = v;
        else if (word == "bin" && hasParam) {
            // Raw binary picture data is copied as is, never past the end of the input.
            std::size_t n =
                std::min(m_in.size() - m_pos, static_cast<std::size_t>(std::max(0L, param)));
            m_picture.data.append(m_in.substr(m_pos, n));
            m_pos += n;
        }
    }

    // Keeps only PNG or JPEG pictures with data, turns their size into twips and adds them as a
    // run of the enclosing paragraph.
    void endPicture() {
        if ((m_picture.type != "png" && m_picture.type != "jpeg") || m_picture.data.empty()) return;
        // For a PNG the size stored in its data replaces what \picw and \pich said; a JPEG keeps
        // the declared size.
        if (auto size = pngSize(m_picture.data)) {
            m_picture.widthPixels = size->first;
            m_picture.heightPixels = size->second;
        }
        // A picture that would take more memory to show than any report needs is left out.
        bool sizeKnown = m_picture.widthPixels > 0 || m_picture.heightPixels > 0;
        if (sizeKnown && !pictureSizeAllowed(std::max(1, m_picture.widthPixels),
                                             std::max(1, m_picture.heightPixels)))
            return;
        // Without a goal size, fifteen twips per pixel are used; \picw200 with \picscalex50 gives
        // 200 × 15 × 50 / 100 = 1500 twips.
        double w = m_goalW > 0 ? m_goalW : m_picture.widthPixels * 15.0;
        double h = m_goalH > 0 ? m_goalH : m_picture.heightPixels * 15.0;
        auto shown = [](double size, int scale) {
            double v = size * (scale > 0 ? scale : 100) / 100.0;
            if (v <= 0) return 0; // unknown: the picture's own size
            return static_cast<int>(std::lround(std::min(v, double(RtfLimits::MaxTwips))));
        };
        m_picture.widthTwips = shown(w, m_scaleX);
        m_picture.heightTwips = shown(h, m_scaleY);
        // The picture belongs to the text around the group it was read in.
        if (state().destination != Destination::Text) return;
        m_paragraph.runs.push_back(
            RtfRun{std::string(RtfObjectChar), currentFormat(), std::move(m_picture)});
        // m_picture was moved into the run, so it is reset.
        m_picture = RtfPicture{};
    }

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::vector<State> m_stack;
    std::size_t m_overflow = 0;
    RtfDocument m_doc;
    RtfParagraph m_paragraph;
    int m_pendingSkip = 0;
    bool m_finished = false;
    bool m_refused = false;
    std::size_t m_textBytes = 0;
    bool m_breakPending = false; // a \page was read: the paragraph being read starts a page
    char32_t m_highSurrogate = 0;

    std::map<int, std::string> m_fonts;
    int m_defaultFont = 0;
    int m_fontIndex = -1;
    std::string m_fontName;

    std::vector<std::optional<Rgb>> m_colors;
    Rgb m_color;
    bool m_colorSet = false;

    RtfPicture m_picture;
    int m_pictureNibble = -1;
    int m_scaleX = 100, m_scaleY = 100, m_goalW = 0, m_goalH = 0;
};

} // namespace

// Accepts only input that begins, after spaces and line ends, with "{\rtf"; anything else gives no
// document without being read.
std::optional<RtfDocument> readRtf(std::string_view bytes) {
    std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || bytes.substr(start, 5) != "{\\rtf") return std::nullopt;
    return Reader(bytes.substr(start)).read();
}

// ------------------------------------------------------------------------------------ writing

namespace {

// The next code point of UTF-8 text (a broken sequence gives U+FFFD).
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte's top bits give the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx four,
    // any other gives U+FFFD.
    int length = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0) return 0xFFFD;
    char32_t c = b & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 2) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

// Writes one byte as \' and two lowercase hex digits.
void writeHexByte(std::string& out, unsigned char b) {
    static const char hex[] = "0123456789abcdef";
    out += "\\'";
    out += hex[b >> 4];
    out += hex[b & 15];
}

void writeUnicode(std::string& out, char32_t c) {
    auto one = [&](char32_t unit) {
        long v = static_cast<long>(unit);
        if (v > 32767) v -= 65536;
        out += "\\u" + std::to_string(v) + "?";
    };
    // Code points above U+FFFF are written as a surrogate pair, which the reader joins again.
    if (c > 0xFFFF) {
        c -= 0x10000;
        one(0xD800 + (c >> 10));
        one(0xDC00 + (c & 0x3FF));
    } else {
        one(c);
    }
}

// Characters RTF reserves are escaped, tab and line separator become control words, other control
// characters hex bytes, ASCII is written as is and the rest uses one Windows-1252 byte when there
// is one.
void writeText(std::string& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = nextCodePoint(utf8, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == 0x2028) {
            out += "\\line ";
        } else if (c == 0xFFFC) {
            // a picture's place holder without its picture: nothing to write
        } else if (c < 0x20) {
            writeHexByte(out, static_cast<unsigned char>(c));
        } else if (c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            std::string utf8One;
            appendUtf8(utf8One, c);
            std::string single = utf8ToCp1252(utf8One);
            if (single.size() == 1 && single != "?")
                writeHexByte(out, static_cast<unsigned char>(single[0]));
            else
                writeUnicode(out, c);
        }
    }
}

// The font and colour tables list every font and colour in the document's formats, once each, in
// the order first seen; format() writes indices into these lists.
class Writer {
public:
    explicit Writer(const RtfDocument& doc) : m_doc(doc) {
        for (const RtfParagraph& p : doc.paragraphs) {
            addFormat(p.mark);
            for (const RtfRun& r : p.runs)
                addFormat(r.format);
        }
        // With no named fonts this one font is listed, so \deff0 and \f0 always refer to an entry.
        if (m_fonts.empty()) m_fonts.push_back("Courier New");
    }

    std::string write() {
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + std::to_string(i) + "\\fnil ";
            writeText(out, m_fonts[i]);
            out += ";}";
        }
        // The empty first colour entry stands for no colour, so list entry i is table entry i + 1.
        out += "}\r\n{\\colortbl ;";
        for (const Rgb& c : m_colors)
            out += "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" +
                   std::to_string(c.b) + ";";
        out += "}\r\n";
        for (std::size_t i = 0; i < m_doc.paragraphs.size(); ++i) {
            const RtfParagraph& p = m_doc.paragraphs[i];
            // Each paragraph restates all its properties after \pard instead of relying on the
            // previous one.
            out += "\\pard";
            if (p.pageBreakBefore) out += "\\pagebb";
            if (p.leftIndent != 0) out += "\\li" + std::to_string(p.leftIndent);
            for (int tab : p.tabs)
                out += "\\tx" + std::to_string(tab);
            for (const RtfRun& run : p.runs) {
                out += format(run.format);
                if (run.picture)
                    writePicture(out, *run.picture);
                else
                    writeText(out, run.text);
            }
            // The mark's format comes last so a reader ends the paragraph in it; the last
            // paragraph has no \par and takes it when the document group closes.
            out += format(p.mark);
            if (i + 1 < m_doc.paragraphs.size()) out += "\\par\r\n";
        }
        out += "}\r\n";
        return out;
    }

private:
    // Fonts with an empty name are not listed; format() writes \f0 for them.
    void addFormat(const RtfCharFormat& f) {
        if (!f.font.empty() && std::find(m_fonts.begin(), m_fonts.end(), f.font) == m_fonts.end())
            m_fonts.push_back(f.font);
        if (f.color && std::find(m_colors.begin(), m_colors.end(), *f.color) == m_colors.end())
            m_colors.push_back(*f.color);
    }

    // Each run starts with \plain and restates every property, so no run depends on the one before
    // it.
    std::string format(const RtfCharFormat& f) const {
        std::size_t font = 0;
        if (!f.font.empty())
            font = static_cast<std::size_t>(std::find(m_fonts.begin(), m_fonts.end(), f.font) -
                                            m_fonts.begin());
        std::string out = "\\plain\\f" + std::to_string(font);
        // Sizes are written in half-points, rounded: 10.5 gives \fs21.
        out += "\\fs" + std::to_string(std::lround(f.size * 2.0f));
        if (f.bold) out += "\\b";
        if (f.italic) out += "\\i";
        if (f.underline) out += "\\ul";
        if (f.strike) out += "\\strike";
        if (f.color) {
            auto index = std::find(m_colors.begin(), m_colors.end(), *f.color) - m_colors.begin();
            out += "\\cf" + std::to_string(index + 1);
        }
        // The trailing space ends the last control word so the text that follows is not read as
        // part of it.
        return out + " ";
    }

    static void writePicture(std::string& out, const RtfPicture& p) {
        static const char hex[] = "0123456789abcdef";
        out += "{\\pict\\";
        // Any type other than jpeg is written as png.
        out += p.type == "jpeg" ? "jpegblip" : "pngblip";
        out += "\\picw" + std::to_string(p.widthPixels) + "\\pich" + std::to_string(p.heightPixels);
        out += "\\picwgoal" + std::to_string(p.widthTwips) + "\\pichgoal" +
               std::to_string(p.heightTwips);
        out += "\r\n";
        // Data is written as lowercase hex with a line break after every 64 bytes; the reader
        // ignores line ends in picture data.
        for (std::size_t i = 0; i < p.data.size(); ++i) {
            auto b = static_cast<unsigned char>(p.data[i]);
            out += hex[b >> 4];
            out += hex[b & 15];
            if (i % 64 == 63) out += "\r\n";
        }
        out += "}";
    }

    // Only a reference is kept: the document must outlive the Writer.
    const RtfDocument& m_doc;
    std::vector<std::string> m_fonts;
    std::vector<Rgb> m_colors;
};

} // namespace

// A new Writer is built per call, so the font and colour tables reflect only this document.
std::string writeRtf(const RtfDocument& document) {
    return Writer(document).write();
}

} // namespace tolvane
