// Loading and saving the week of a full-size league, each next to a raw baseline on the same
// bytes: the baseline reads the file and parses its numbers with std::from_chars, or formats the
// same numbers with std::to_chars and writes them as the program writes files (a temporary file,
// flushed to disk and renamed). The ratio of the two is what the file layout costs us.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstring>

#include "FullLeague.h"
#include "session/WeekCycle.h"
#include "store/WeekFile.h"
#include "support/ScriptedPrompter.h"

using namespace tolvane;

namespace {

constexpr const char* WeekName = "30Mar27.Tvl";

// Every number the week file holds, in file order, formatted with std::to_chars.
std::string baselineFormat(const WeekState& w) {
    std::string out;
    out.reserve(64 + 1100 * 400);
    char buf[32];
    auto put = [&](float v) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, end);
        out += ' ';
    };
    out += "TV , 7.1.01 , ";
    out += w.DateBowled;
    out += "\r\n";
    for (int i = 0; i < 80; ++i)
        put(static_cast<float>(i == 0 ? w.NumTeams : i));
    out += "\r\n";
    auto line = [&](const std::array<float, LineElements>& l) {
        for (float v : l)
            put(v);
        out += "\r\n";
    };
    for (int t = 1; t <= w.NumTeams; ++t)
        line(w.Teams[t]);
    for (int t = 1; t <= w.NumTeams; ++t)
        for (int p = 1; p <= w.BowlersPerTeam; ++p)
            line(w.Bowlers(p, t));
    for (int s = 1; s <= w.NumSubs; ++s)
        line(w.Subs[s]);
    for (int c = 1; c <= HighTable::Categories; ++c) {
        for (int k = 1; k <= HighTable::Ranks; ++k) {
            put(w.HighTable.at(c, k).recNo);
            put(w.HighTable.at(c, k).score);
        }
        out += "\r\n";
    }
    out += w.Comments;
    out += "\r\n";
    return out;
}

// Every number after the first line parsed with std::from_chars; returns how many there were.
std::size_t baselineParse(std::string_view bytes, float& sum) {
    std::size_t pos = bytes.find('\n');
    std::size_t count = 0;
    const char* p = bytes.data() + (pos == std::string_view::npos ? bytes.size() : pos + 1);
    const char* end = bytes.data() + bytes.size();
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n' || *p == ','))
            ++p;
        float v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc{}) break; // the comment
        sum += v;
        ++count;
        p = next;
    }
    return count;
}

// The whole file in one read.
std::optional<std::string> readRaw(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    bool ok = ::pread(fd, out.data(), out.size(), 0) == static_cast<ssize_t>(out.size());
    ::close(fd);
    if (!ok) return std::nullopt;
    return out;
}

bool writeAtomic(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

struct Fixture {
    test::TempFolder folder;
    League league = bench::fullLeague(folder.path());
    Session session;
    test::ScriptedPrompter prompter;
    Fixture() {
        session.LeagueFile = WeekName;
        session.VersionStr = "7.1.01";
    }
    std::string bytes() const { return writeWeekFile(league, session.VersionStr); }
};

// The full week must have been written and read whole: timing a failure measures nothing. Seven
// significant digits do not hold every float, so what must agree is the numbers as written. The
// steps after a load recompute team elements, so a load is checked on its people and highs.
std::string peopleText(const WeekState& w) {
    std::string out;
    for (int t = 1; t <= w.NumTeams; ++t)
        for (int p = 1; p <= w.BowlersPerTeam; ++p)
            for (float v : w.Bowlers(p, t))
                appendNumber(out, v);
    for (int s = 1; s <= w.NumSubs; ++s)
        for (float v : w.Subs[s])
            appendNumber(out, v);
    return out;
}

bool sameWeek(benchmark::State& state, const WeekState& read, const WeekState& written) {
    if (read.NumTeams != MaxTeams || read.NumSubs != MaxSubs ||
        !(read.HighTable == written.HighTable) || peopleText(read) != peopleText(written)) {
        state.SkipWithError("the week read back is not the week written");
        return false;
    }
    return true;
}

void FormatWeek(benchmark::State& state) {
    Fixture f;
    std::string bytes;
    for (auto _ : state) {
        bytes = writeWeekFile(f.league, f.session.VersionStr);
        benchmark::DoNotOptimize(bytes.data());
    }
    WeekState back;
    if (!readWeekFile(bytes, back).ok()) state.SkipWithError("the written week does not read");
    sameWeek(state, back, f.league);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(FormatWeek)->Unit(benchmark::kMillisecond);

void FormatWeek_Baseline(benchmark::State& state) {
    Fixture f;
    std::string bytes;
    for (auto _ : state) {
        bytes = baselineFormat(f.league);
        benchmark::DoNotOptimize(bytes.data());
    }
    float sum = 0;
    if (baselineParse(bytes, sum) < 1028 * LineElements) state.SkipWithError("numbers missing");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(FormatWeek_Baseline)->Unit(benchmark::kMillisecond);

void ParseWeek(benchmark::State& state) {
    Fixture f;
    const std::string bytes = f.bytes();
    WeekState w;
    for (auto _ : state) {
        if (!readWeekFile(bytes, w).ok()) {
            state.SkipWithError("the week file did not read");
            break;
        }
        benchmark::DoNotOptimize(w.Teams.data());
    }
    sameWeek(state, w, f.league);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseWeek)->Unit(benchmark::kMillisecond);

void ParseWeek_Baseline(benchmark::State& state) {
    Fixture f;
    const std::string bytes = f.bytes();
    for (auto _ : state) {
        float sum = 0;
        if (baselineParse(bytes, sum) < 1028 * LineElements) {
            state.SkipWithError("numbers missing");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseWeek_Baseline)->Unit(benchmark::kMillisecond);

// The program's save: the constants record and the week file, each written atomically.
void SaveWeek(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        if (!tolvane::SaveWeek(f.league, f.session, f.prompter)) {
            state.SkipWithError("the week was not saved");
            break;
        }
    }
    auto onDisk = readWholeFile(f.league.file(WeekName));
    if (!onDisk || *onDisk != f.bytes()) state.SkipWithError("the file saved is not the week");
}
BENCHMARK(SaveWeek)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveWeek_Baseline(benchmark::State& state) {
    Fixture f;
    const fs::path path = f.folder.path() / WeekName;
    for (auto _ : state) {
        if (!writeAtomic(path, baselineFormat(f.league))) {
            state.SkipWithError("the file was not written");
            break;
        }
    }
}
BENCHMARK(SaveWeek_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's load: the week file read and checked, and the steps after a load.
void LoadWeek(benchmark::State& state) {
    Fixture f;
    if (!tolvane::SaveWeek(f.league, f.session, f.prompter)) {
        state.SkipWithError("the week was not saved");
        return;
    }
    League league;
    league.folder = f.folder.path();
    league.constants = f.league.constants;
    for (auto _ : state) {
        if (!tolvane::LoadWeek(league, f.session, f.prompter).loaded) {
            state.SkipWithError("the week did not load");
            break;
        }
    }
    sameWeek(state, league, f.league);
}
BENCHMARK(LoadWeek)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadWeek_Baseline(benchmark::State& state) {
    Fixture f;
    const fs::path path = f.folder.path() / WeekName;
    if (!writeAtomic(path, f.bytes())) {
        state.SkipWithError("the file was not written");
        return;
    }
    for (auto _ : state) {
        auto bytes = readRaw(path);
        float sum = 0;
        if (!bytes || baselineParse(*bytes, sum) < 1028 * LineElements) {
            state.SkipWithError("the file did not read");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(LoadWeek_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
