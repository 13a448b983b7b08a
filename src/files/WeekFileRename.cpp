/*
 * Checks and normalises the three boxes of a week file's name (week number, month and day), splits
 * an existing name into those boxes, and renames the file to the name they make. renameWeekFile
 * runs every check again and builds the new name from the kept texts. It then asks whether the
 * file exists and whether another file already has the new name, and only then renames.
 */
#include "files/WeekFileRename.h"

#include <array>
#include <cctype>

#include "store/Text.h"

namespace tolvane {

namespace {

// An empty string counts as no number, so an empty box is refused.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

bool renameBoxAccepts(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

RenameBoxCheck checkRenameWeek(std::string_view text) {
    // "7" is kept as "07"; "100", "" or "7a" are refused with the text left as typed.
    if (text.size() > 2 || !allDigits(text)) return {std::string(text), WeekBoxRefusal};
    return {text.size() == 1 ? "0" + std::string(text) : std::string(text), {}};
}

RenameBoxCheck checkRenameMonth(std::string_view text) {
    static constexpr std::array<const char*, 14> months = {"JAN", "FEB", "MAR", "APR", "MAY",
                                                           "JUN", "JUL", "AUG", "SEP", "OCT",
                                                           "NOV", "DEC", "STA", "XXX"};
    std::string upper = toUpper(text);
    for (const char* m : months)
        if (upper == m) return {upper.substr(0, 1) + lower(upper.substr(1)), {}};
    // Two x's are a month of their own, kept small, apart from the three-letter "Xxx".
    if (upper == "XX") return {"xx", {}};
    return {std::string(text), MonthBoxRefusal};
}

RenameBoxCheck checkRenameDay(std::string_view text) {
    std::string upper = toUpper(text);
    if (upper == "RT" || upper == "XX") return {lower(text), {}};
    if (allDigits(text)) {
        int day = std::stoi(std::string(text));
        // One digit must be 1 to 9, so "0" is refused. Two digits must be 01 to 31 or 99, so "00"
        // and "32" are refused while "05" is kept as typed. Three or more digits fail the size
        // test.
        bool ok = text.size() == 1 ? day >= 1 : (day >= 1 && day <= 31) || day == 99;
        if (ok && text.size() <= 2) return {std::string(text), {}};
    }
    return {std::string(text), DayBoxRefusal};
}

RenameBoxes renameBoxesOf(std::string_view fileName) {
    auto part = [&](std::size_t from, std::size_t count) {
        return from < fileName.size() ? std::string(fileName.substr(from, count)) : std::string();
    };
    std::string_view stem = fileName;
    // The extension is dropped in any case, so "05Sep12.TVL" splits into "05", "Sep" and "12". A
    // name too short for a box leaves that box empty.
    if (stem.size() >= 4 && equalsIgnoreCase(stem.substr(stem.size() - 4), ".tvl"))
        stem = stem.substr(0, stem.size() - 4);
    RenameBoxes boxes;
    boxes.week = part(0, std::min<std::size_t>(2, stem.size()));
    boxes.month = stem.size() > 2
                      ? std::string(stem.substr(2, std::min<std::size_t>(3, stem.size() - 2)))
                      : "";
    boxes.day = stem.size() > 5 ? std::string(stem.substr(5, 2)) : "";
    return boxes;
}

std::string renamedFileName(const RenameBoxes& boxes) {
    return boxes.week + boxes.month + boxes.day + ".Tvl";
}

RenameResult renameWeekFile(const fs::path& folder, const std::string& fileName,
                            const RenameBoxes& boxes) {
    RenameResult result;
    // The first box that fails decides the message, in the order week, month, day.
    for (const RenameBoxCheck& check :
         {checkRenameWeek(boxes.week), checkRenameMonth(boxes.month), checkRenameDay(boxes.day)}) {
        if (!check.accepted()) {
            result.message = check.refusal;
            return result;
        }
    }
    // The kept forms are used here, so boxes holding "7", "sep" and "rt" make "07Seprt.Tvl".
    RenameBoxes kept{checkRenameWeek(boxes.week).text, checkRenameMonth(boxes.month).text,
                     checkRenameDay(boxes.day).text};
    std::string newName = renamedFileName(kept);
    // When nothing changes, the file is reported under its own name without checking or touching
    // the disk.
    if (newName == fileName) {
        result.newName = newName;
        return result;
    }
    if (!isPlainFileName(fileName) || !existsInFolder(folder, fileName)) {
        result.message = fileName + " was not found in the league folder.";
        return result;
    }
    fs::path source = findInFolder(folder, fileName);
    // Only the file itself may already carry the new name (in another case).
    if (existsInFolder(folder, newName) && !equalsIgnoreCase(newName, source.filename().string())) {
        result.message = "A week file named " + findInFolder(folder, newName).filename().string() +
                         " already exists.";
        return result;
    }
    std::error_code ec;
    // `source` is the name as found on disk, so a name given in another case still renames the
    // right file.
    fs::rename(source, folder / newName, ec);
    if (ec) {
        result.message = ec.message();
        return result;
    }
    result.newName = newName;
    return result;
}

} // namespace tolvane
