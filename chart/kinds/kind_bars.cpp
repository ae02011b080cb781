#include "chart/kinds/kind_bars.h"

#include <cmath>

#include "chart/drawing/split_correction.h"
#include "core/program_state.h"
#include "platform/runtime/values.h"

namespace ranvik {

namespace {
// The bytes of QuoteDate inside a record.
constexpr std::size_t kDateOffset = 28;
}  // namespace

KindReader::KindReader(ChartHost& window, ChartFile& file1)
    : window_(window), file1_(file1), correction_(CorrectionOn(window)) {}

KindReader::~KindReader() {
    if (last_ < 1) return;
    QuoteRecord& a = Program().store.QuoteBufA;
    try {
        file1_.Read(last_, a);
    } catch (...) {
        return;
    }
    // A bar as stored is the record just read again.
    if (!lastCorrected_) return;
    a.Open = lastValues_.Open;
    a.Close = lastValues_.Close;
    a.High = lastValues_.High;
    a.Low = lastValues_.Low;
    a.Volume = lastValues_.Volume;
    a.BuyBalance = lastValues_.BuyBalance;
    a.SellBalance = lastValues_.SellBalance;
}

KindBar KindReader::ReadRaw(std::int64_t r) {
    KindBar bar;
    const std::int64_t k = r - keptFrom_;
    if (keeping_ && k >= 0 && k < static_cast<std::int64_t>(kept_.size())) {
        const StoredBar& kept = kept_[static_cast<std::size_t>(k)];
        bar.v = kept.v;
        // As below: a date of the usual 8 bytes is copied with its length
        // known.
        if (kept.dateLength == sizeof kept.date) {
            bar.date.assign(kept.date, sizeof kept.date);
        } else {
            bar.date.assign(kept.date, kept.dateLength);
        }
    } else {
        const std::string_view bytes = file1_.Bytes(r);
        // Field by field straight into the bar: a whole BarValues put
        // together on the side and copied over is read back in pieces of
        // another size than it was written in, which stalls every record.
        bar.v.RecordNo = GetInteger(bytes, 0);
        bar.v.Open = GetSingle(bytes, 12);
        bar.v.Close = GetSingle(bytes, 16);
        bar.v.High = GetSingle(bytes, 20);
        bar.v.Low = GetSingle(bytes, 24);
        bar.v.Volume = GetSingle(bytes, 36);
        bar.v.BuyBalance = GetSingle(bytes, 40);
        bar.v.SellBalance = GetSingle(bytes, 44);
        // Every record is whole here; the date's 8 bytes are copied as a
        // block of a known length, which costs a long walk far less than a
        // copy of a length found at run time.
        if (bytes.size() >= kDateOffset + 8) {
            bar.date.assign(bytes.data() + kDateOffset, 8);
        } else {
            bar.date = std::string(bytes.substr(kDateOffset, 8));
        }
        if (keeping_) {
            if (kept_.empty()) {
                keptFrom_ = r;
                // Room for the rest of the file at once: growing copies what
                // was kept.
                const std::int64_t rest = window_.Fields().RecordCount - r + 1;
                if (rest > 0) kept_.reserve(static_cast<std::size_t>(rest));
            }
            if (r == keptFrom_ + static_cast<std::int64_t>(kept_.size())) {
                StoredBar& kept = kept_.emplace_back();
                kept.v = bar.v;
                kept.dateLength = static_cast<std::uint8_t>(bar.date.copy(kept.date, sizeof kept.date));
            }
        }
    }
    last_ = r;
    lastCorrected_ = false;
    return bar;
}

KindBar KindReader::Read(std::int64_t r, bool walk) {
    KindBar bar = ReadRaw(r);
    if (correction_) {
        ChartWindowState& f = window_.Fields();
        if (walk) AdvanceCorrection(f, r);
        CorrectBar(f, r, bar.v);
        lastValues_ = bar.v;
        lastCorrected_ = true;
    }
    return bar;
}

bool IsActiveWindow(const ChartWindowState& f) { return f.WindowNo == Program().windows.ActiveWindowNo; }

void PrintAt(Surface& s, double x, double y, std::string_view text) {
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text);
}

int CompareYear(int year2) { return year2 > 60 ? 1900 + year2 : 2000 + year2; }

}  // namespace ranvik
