#pragma once
// The reports the program offers by name: tolvane-cli's `report` command lists and builds them,
// and the main window's Print menu runs those that name one of its items. A report is one
// ReportKind: its name on the command line, its title, the options it takes and the function
// that builds it from a week read into a private copy.
//
// Each subsystem lists its own reports in a file of its own (reports/ReportKinds.h gives the
// standing sheet and the recaps); shell/Reports.h joins the lists. What is done with a built
// report (its text, rich, PDF and web forms, or the report files the report window shows) is
// written once for every report, in reports/BuiltReports.h.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "print/RichSheet.h"
#include "store/League.h"
#include "store/LeagueConstants.h"
#include "store/LeagueFolder.h"
#include "store/WeekState.h"

namespace tolvane {

// An option a report takes besides --week, --format and --out, written "--flag VALUE".
struct ReportOption {
    std::string_view flag;  // "--threshold"
    std::string_view value; // what the value is, as the list of reports shows it: "PINS"
};

// The options given for one run of a report, by flag. A run from the Print menu gives none: each
// report has a default for every option it takes.
class ReportOptions {
public:
    void set(std::string_view flag, std::string value);
    bool empty() const { return m_values.empty(); }
    // The value given for the option; nothing when it was not given.
    std::optional<std::string> text(std::string_view flag) const;
    // The value as a whole number from `min` to `max`; `fallback` when the option was not given,
    // nothing when it was given as anything else.
    std::optional<int> number(std::string_view flag, int fallback, int min, int max) const;
    const std::map<std::string, std::string, std::less<>>& values() const { return m_values; }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

// What a report is built from. Building only reads: the week is a private copy (the open week
// in the window, a week file read on its own by tolvane-cli), and nothing is written to the
// league folder.
struct ReportInput {
    const fs::path& folder;
    const LeagueConstants& constants;
    const WeekState& week;
    std::string_view weekFile; // the week's file in the league folder; empty for an unsaved week
    const ReportOptions& options;
};

// A league made of the report's private week, with the folder and constants it came with, for
// the builders that read a League. Nothing is written back.
League leagueOf(const ReportInput& in);

// A built report: a rich sheet, a plain text report (lines ended by CR LF, in the report's own
// columns), a drawn report that exists only as a PDF (its bytes), or the reason there is nothing
// to show ("Nothing to print").
class BuiltReport {
public:
    static BuiltReport rich(RichSheet sheet) { return BuiltReport(std::move(sheet)); }
    static BuiltReport text(std::string text) { return BuiltReport(Text{std::move(text)}); }
    static BuiltReport pdfOnly(std::string pdf) { return BuiltReport(Pdf{std::move(pdf)}); }
    static BuiltReport refused(std::string reason) {
        return BuiltReport(Refusal{std::move(reason)});
    }

    bool isRich() const { return std::holds_alternative<RichSheet>(m_content); }
    bool isText() const { return std::holds_alternative<Text>(m_content); }
    bool isPdfOnly() const { return std::holds_alternative<Pdf>(m_content); }
    bool isRefused() const { return std::holds_alternative<Refusal>(m_content); }
    // Only for the form the report has.
    const RichSheet& sheet() const { return std::get<RichSheet>(m_content); }
    const std::string& plainText() const { return std::get<Text>(m_content).text; }
    const std::string& pdf() const { return std::get<Pdf>(m_content).bytes; }
    const std::string& refusal() const { return std::get<Refusal>(m_content).reason; }

private:
    struct Text {
        std::string text;
    };
    struct Pdf {
        std::string bytes;
    };
    struct Refusal {
        std::string reason;
    };
    using Content = std::variant<RichSheet, Text, Pdf, Refusal>;
    explicit BuiltReport(Content content) : m_content(std::move(content)) {}

    Content m_content;
};

struct ReportKind {
    std::string_view name;  // on the command line: "standings"
    std::string_view title; // "Standing Sheet": the PDF's title, the report window's title
    std::vector<ReportOption> options;
    // The Print menu item that runs the report on the open week ("mnuPrint_7"); empty when the
    // menu does not offer it. The main window runs it with no options, unless it has a handler of
    // its own for the item (the standing sheet's comment editor, the recaps' options window).
    std::string_view menuItem;
    BuiltReport (*build)(const ReportInput& in) = nullptr;

    // Whether the report takes the option.
    bool takes(std::string_view flag) const;
};

} // namespace tolvane
