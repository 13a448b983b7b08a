/*
 * Builds the configuration report by reading the form's boxes by control name and printing each
 * section as label-and-value lines on a LinePrinter. PrintConfigurationReport does all the layout.
 * ConfigurationReport collects those lines as a string, and WriteConfigurationReport sends them to
 * the league folder's report text file. A local Report class wraps the printer and the form, so
 * each report line names only its label and its box. Some labels are taken from the layout table,
 * so they match the captions on screen.
 */
#include "setup/ConfigReport.h"

#include "print/ReportOutput.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// "==...==[ Name ]==...==": the name after `before` "=" signs, filled to the report width.
void title(LinePrinter& out, std::string_view name, int before = 34) {
    // The name follows `before` "=" signs and the line is padded with "=" up to ReportWidth. A
    // line already at or past ReportWidth is left as it is, not cut, and the size check comes
    // first so the unsigned subtraction cannot wrap.
    std::string line(static_cast<std::size_t>(before), '=');
    line += name;
    if (static_cast<int>(line.size()) < ReportWidth) line.append(ReportWidth - line.size(), '=');
    out.line(line);
}

// A name that is not in the layout table gives an empty caption, so the line prints only its
// value.
std::string caption(std::string_view control) {
    const ConfigControlDef* def = findConfigControl(control);
    return def ? std::string(def->caption) : std::string();
}

class Report {
public:
    Report(LinePrinter& out, const ConfigForm& form) : m_out(out), m_form(form) {}

    // Values are passed through TrimName before printing, and check boxes are read straight from
    // the form, so the report shows the boxes as they read now rather than what was last stored.
    std::string value(std::string_view box) const { return TrimName(m_form.text(box)); }
    bool on(std::string_view box) const { return m_form.checked(box); }

    // A label and a box's value right-aligned in `width` characters at `column`.
    void item(std::string_view label, std::string_view box, int column = 76, int width = 3) {
        // The label is printed as given and is not cut, so a label longer than `column` pushes the
        // value further right.
        m_out.print(label).tab(column).print(rightJustify(value(box), width)).endLine();
    }
    // A percentage and its base on one line.
    void handicap(std::string_view label, std::string_view pct, std::string_view base) {
        m_out.print(label)
            .tab(32)
            .print(value(pct))
            .tab(42)
            .print("Subtracted from ")
            .tab(76)
            .print(value(base))
            .endLine();
    }
    void lineIf(bool condition, std::string_view text) {
        if (condition) m_out.line(text);
    }

    LinePrinter& m_out;
    const ConfigForm& m_form;
};

} // namespace

void PrintConfigurationReport(LinePrinter& out, const ConfigForm& form, const LaneTable* lanes) {
    Report r(out, form);

    title(out, "[ Officers ]");
    out.print("League Name").tab(21).print(r.value("Text1_0")).endLine();
    out.print("Sanction No.").tab(21).print(r.value("Text1_1")).endLine();
    out.print("Association").tab(21).print(r.value("Text1_2")).endLine();
    struct Officer {
        std::string label;
        const char* name;
        const char* phone;
    };
    // Only the fifth row takes its label from a box (Text1_11), so its title is whatever was typed
    // there; the other four titles are fixed.
    const Officer officers[] = {{"President", "Text1_3", "Text1_4"},
                                {"Vice Pres.", "Text1_5", "Text1_6"},
                                {"Secretary", "Text1_7", "Text1_8"},
                                {"Treasurer", "Text1_9", "Text1_10"},
                                {r.value("Text1_11"), "Text1_12", "Text1_13"}};
    for (const Officer& o : officers)
        out.print(o.label).tab(21).print(r.value(o.name)).tab(50).print(r.value(o.phone)).endLine();
    out.endLine();

    title(out, "[ Teams ]", 35);
    // These labels are the boxes' own captions, cut to 30 or 70 characters. Their two-character
    // values sit at column 77, one column further right than the default.
    r.item(caption("Text2_0").substr(0, 30), "Text2_0", 77, 2);
    r.item(caption("Text2_1").substr(0, 70), "Text2_1", 77, 2);
    r.item(caption("Text2_2").substr(0, 70), "Text2_2", 77, 2);
    out.endLine();

    title(out, "[ Scoring ]");
    // Each of the four Option2_ buttons that is checked prints its caption. The team handicap line
    // follows only while Text3_0 is enabled.
    for (int i = 0; i < 4; ++i) {
        std::string option = "Option2_" + std::to_string(i);
        if (r.on(option)) out.line(caption(option));
    }
    if (form.enabled("Text3_0")) r.handicap("Team handicap ", "Text3_0", "Text3_1");
    r.lineIf(r.on("Check2_0"), "We will be using individual handicaps");
    r.lineIf(r.on("Check2_1"), "We will be using Adult Male Bowlers");
    r.lineIf(r.on("Check2_2"), "We will be using Adult Female Bowlers");
    r.lineIf(r.on("Check2_3"), "We will be using Junior Male Bowlers");
    r.lineIf(r.on("Check2_4"), "We will be using Junior Female Bowlers");
    // The male and female handicap lines print whatever the check boxes above say.
    r.handicap("Male handicap ", "Text3_2", "Text3_3");
    r.handicap("Female handicap ", "Text3_4", "Text3_5");
    out.endLine();

    title(out, "[ Points ]");
    r.item("The number of points a team will receive for winning one game is", "Text4_0");
    r.item("The number of points a team will receive for winning the series is", "Text4_1");
    // Individual points are listed only when Check3 is checked.
    if (r.on("Check3")) {
        r.item("The number of Individual Points for a bowler winning one game is", "Text6_0");
        r.item("The number of Individual Points for a bowler winning the series is", "Text6_1");
    }
    r.item("The number of games bowled each session  is", "Text7_0");
    r.item("The highest games a bowler can bowl  is", "Text7_1");
    out.endLine();

    title(out, "[ Blinds ]");
    r.item("The number of Pins to drop for a blind male bowler is", "Text5_0");
    r.item("The number of Pins to drop for a blind female bowler is", "Text5_1");
    r.item(caption("Text5_3"), "Text5_3");
    r.item(caption("Text5_5"), "Text5_5");
    // These two captions are cut to 58 characters, and their values get four characters at column
    // 75.
    r.item(caption("Text5_2").substr(0, 58), "Text5_2", 75, 4);
    r.item(caption("Text5_4").substr(0, 58), "Text5_4", 75, 4);
    // Val reads an empty or non-numeric box as 0, so these lines appear only for a positive entry.
    if (Val(form.text("Text5_6")) > 0) r.item("The blind team number is", "Text5_6");
    if (Val(form.text("Text5_7")) > 0)
        r.item("The number of pins to come within their average is", "Text5_7");
    out.endLine();

    title(out, "[ Custom 1 ]");
    r.item("The number of decimal places in average", "Text9_0");
    r.item("Use entering average for current average for how many games", "Text9_1");
    r.item("Averages can't drop below how many pins of entering average", "Text9_2");
    r.item("Minimum team average", "Text9_3");
    r.item("Compute entering averages after how many games", "Text9_4");
    out.endLine();
    r.item("Use 100% handicap if the team average exceeds how many pins", "Text11_0");
    r.item("Enter the minimum team handicap", "Text11_1");
    r.item("Team handicaps cannot exceed how many pins", "Text11_2");
    r.item("Enter the maximum handicap a male bowler is allowed to have", "Text11_3");
    r.item("Enter the maximum handicap a female bowler is allowed to have", "Text11_4");
    r.item("Enter the minimum handicap a male or female is allowd to have", "Text11_5");
    out.endLine();
    r.lineIf(r.on("Check7_0"), "We will allow Tolvane to use nicknames");
    r.lineIf(r.on("Check7_1"), "The turbo key function is enabled");
    r.lineIf(r.on("Check7_2"),
             "You have set Tolvane to allow you to manually enter the wins and losses");
    out.endLine();

    title(out, "[ Custom 2 ]");
    r.lineIf(r.on("Check6"), "The team that wins the game gets the blind match point");
    r.item("Number of extra bonus points for the highest team game is", "Text8_0");
    r.item("Number of extra Team Bonus Points for individuals beating their average is", "Text8_3");
    // The pin margin from Text8_8 is spliced into the label itself, while the points come from
    // Text8_1.
    r.item("Number of extra bonus points beating the other team by " + r.value("Text8_8") +
               " pins is",
           "Text8_1");
    r.item("Number of extra Individual Bonus Point for the highest individual game is", "Text8_2");
    r.item("Number of female Individual Bonus Point for the highest individual game is", "Text8_7");
    r.lineIf(r.on("Check5"),
             "The league will receive 1 point for every 50 pins bowled (Peterson Points)");
    r.item("The number of weeks in this season is", "Text10_1");
    r.item("You have entered scores for this league the following times", "Text10_3");
    out.endLine();
    r.item("Days in between", "Text10_6");
    out.endLine();
    out.print("Date your league started").tab(69).print(r.value("MaskEdBox1")).endLine();
    // With no lane table the last date prints blank. Otherwise the weeks-bowled count is the week
    // number whose date is looked up.
    std::string lastDate =
        lanes ? lanes->dateOfWeek(static_cast<int>(Val(form.text("Text10_3")))) : std::string();
    out.print("The last date you entered scores for was").tab(69).print(lastDate).endLine();
    out.endLine();
}

std::string ConfigurationReport(const ConfigForm& form, const LaneTable* lanes) {
    LinePrinter out;
    PrintConfigurationReport(out, form, lanes);
    return out.text();
}

std::string WriteConfigurationReport(const fs::path& leagueFolder, const ConfigForm& form,
                                     const LaneTable* lanes) {
    ReportOutput output(leagueFolder);
    output.OpenReportText();
    PrintConfigurationReport(output.text(), form, lanes);
    // A successful close returns an empty string. A failure returns the output's own error, or a
    // fixed message when that error is empty.
    if (output.closeReportText()) return {};
    return output.lastError().empty() ? "Screen.Txt could not be written" : output.lastError();
}

} // namespace tolvane
