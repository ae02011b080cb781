// Thin smoothed lines written straight into an image's pixels, against the
// same lines drawn by the painter as the screen surface sets it up (an RGB32
// image cut to its own edges, a one-pixel solid pen with square caps,
// smoothing on), by each path of a steep line's rows this machine runs:
// every pixel the same, on a background of many colours (so
// that each shade's blend shows), wherever the lines run and whatever their
// slope, near and across the edges too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/color/qt_color.h"
#include "platform/surface/thin_lines.h"

namespace ranvik {
namespace {

constexpr int kWidth = 97;
constexpr int kHeight = 61;

QImage Background(unsigned seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) row[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

void PainterPen(QPainter& p, Color color) {
    p.setClipRect(QRect(0, 0, kWidth, kHeight));
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ToQColor(color));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
}

// Rows of our image run this many pixels past its right edge (the screen's
// rows may), none or an odd number, filled with a colour no line here
// takes, so that a write past a row's end or a row counted as the image's
// width shows.
constexpr int kPads[] = {0, 13};
constexpr quint32 kPadColor = 0x00a5c3e1u;

QImage PaddedCopy(const QImage& background, int pad) {
    const qsizetype step = kWidth + pad;
    auto* memory = new quint32[static_cast<std::size_t>(step * kHeight)];
    std::fill(memory, memory + step * kHeight, kPadColor);
    QImage image(
        reinterpret_cast<uchar*>(memory), kWidth, kHeight, step * qsizetype(sizeof(quint32)), QImage::Format_RGB32,
        [](void* data) { delete[] static_cast<quint32*>(data); }, memory);
    for (int y = 0; y < kHeight; ++y) {
        std::copy_n(reinterpret_cast<const quint32*>(background.constScanLine(y)), kWidth, memory + y * step);
    }
    return image;
}

// The first pixel of a row's pad that was written to, or none.
std::string PadWritten(const QImage& image) {
    const qsizetype pad = image.bytesPerLine() / qsizetype(sizeof(quint32)) - kWidth;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (qsizetype x = kWidth; x < kWidth + pad; ++x) {
            if (row[x] != kPadColor) return "pad of row " + std::to_string(y) + " at " + std::to_string(x);
        }
    }
    return {};
}

ThinLinePixels Writer(QImage& image) {
    return ThinLinePixels(reinterpret_cast<std::uint32_t*>(image.bits()),
                          image.bytesPerLine() / qsizetype(sizeof(quint32)), image.width(), image.height());
}

// The first pixel that differs, or none.
std::string FirstDifference(const QImage& ours, const QImage& painter) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (ours.pixel(x, y) != painter.pixel(x, y)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                       QString::number(ours.pixel(x, y), 16).toStdString() + " instead of " +
                       QString::number(painter.pixel(x, y), 16).toStdString();
            }
        }
    }
    return {};
}

// Points of a kind of line: `spread` pixels beyond the edges at most, each
// step at most `reach` pixels across and `rise` down, on quarter pixels
// or anywhere.
struct Kind {
    const char* name;
    double spread;
    double reach;
    double rise;
    bool quarters;
};

const Kind kKinds[] = {
    {"anywhere inside", 0, 100, 100, false},
    {"steep and short across", 0, 3, 60, false},
    {"flat and short down", 0, 60, 3, false},
    {"within a pixel or two", 0, 1.5, 1.5, false},
    // The screen cuts its lines to three pixels past the edges before they
    // come here; the painter cuts them a pixel past, in its own way.
    {"up to three pixels out", 3, 100, 100, false},
    {"far out", 400, 1000, 1000, false},
    {"on quarter pixels", 2, 40, 40, true},
    // Long steep and flat lines in from past the edges, most of their
    // steps inside.
    {"steep from past the edges", 3, 8, 120, false},
    {"flat from past the edges", 3, 200, 8, false},
};

QPolygonF RandomLine(std::mt19937& random, const Kind& kind, int count) {
    std::uniform_real_distribution<double> startX(-kind.spread, kWidth + kind.spread);
    std::uniform_real_distribution<double> startY(-kind.spread, kHeight + kind.spread);
    std::uniform_real_distribution<double> stepX(-kind.reach, kind.reach), stepY(-kind.rise, kind.rise);
    auto placed = [&](double v) { return kind.quarters ? std::round(v * 4) / 4 : v; };
    QPolygonF line;
    QPointF at(placed(startX(random)), placed(startY(random)));
    line << at;
    for (int i = 1; i < count; ++i) {
        at = QPointF(placed(at.x() + stepX(random)), placed(at.y() + stepY(random)));
        line << at;
    }
    return line;
}

// The paths of a steep line's rows, each chosen in turn where this machine
// runs it, whichever the start-up chose; the start-up's choice is put back.
using RowsPath = ThinLinePixels::RowsPath;
struct PathCase {
    const char* name;
    RowsPath path;
};
constexpr PathCase kPaths[] = {{"one row at a time", RowsPath::OneRow}, {"four rows at a time", RowsPath::FourRows}};

class ChosenPath {
public:
    explicit ChosenPath(RowsPath path) : runs_(ThinLinePixels::ChoosePath(path)) {}
    ~ChosenPath() { ThinLinePixels::ChoosePath(startUp_); }
    ChosenPath(const ChosenPath&) = delete;
    ChosenPath& operator=(const ChosenPath&) = delete;
    bool Runs() const { return runs_; }

private:
    RowsPath startUp_ = ThinLinePixels::ChosenPath();
    bool runs_;
};

// Every build runs a row at a time; four at a time where the build holds
// it and the processor has AVX2 (here and in CI), and nowhere else.
TEST(ThinLines, EachPathThisMachineRunsCanBeChosen) {
    // The start-up takes the wider path wherever it runs.
    const RowsPath startUp = ThinLinePixels::ChosenPath();
    EXPECT_EQ(startUp, ThinLinePixels::PathRuns(RowsPath::FourRows) ? RowsPath::FourRows : RowsPath::OneRow);
    for (const PathCase& c : kPaths) {
        ChosenPath chosen(c.path);
        EXPECT_EQ(chosen.Runs(), ThinLinePixels::PathRuns(c.path)) << c.name;
        EXPECT_EQ(ThinLinePixels::ChosenPath(), chosen.Runs() ? c.path : startUp) << c.name;
    }
    EXPECT_EQ(ThinLinePixels::ChosenPath(), startUp);
    EXPECT_TRUE(ThinLinePixels::PathRuns(RowsPath::OneRow));
#if defined(__x86_64__)
    __builtin_cpu_init();
    EXPECT_EQ(ThinLinePixels::PathRuns(RowsPath::FourRows), __builtin_cpu_supports("avx2") != 0);
#endif
}

TEST(ThinLines, PolylinesAreThePaintersPixelForPixel) {
    for (const PathCase& path : kPaths) {
        ChosenPath chosen(path.path);
        if (!chosen.Runs()) continue;
        std::mt19937 random(7);
        for (const int pad : kPads) {
            for (const Kind& kind : kKinds) {
                for (int round = 0; round < 40; ++round) {
                    QImage painter = Background(static_cast<unsigned>(round));
                    QImage ours = PaddedCopy(painter, pad);
                    ThinLinePixels writer = Writer(ours);
                    QPainter p(&painter);
                    for (int n = 0; n < 4; ++n) {
                        const Color color = RGB(static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                                                static_cast<int>(random() % 256));
                        QPolygonF line = RandomLine(random, kind, 2 + static_cast<int>(random() % 12));
                        // Now and then one that closes on its first point (no caps).
                        if (random() % 5 == 0) line << line.first();
                        PainterPen(p, color);
                        p.drawPolyline(line);
                        writer.SetColor(color);
                        writer.Polyline(line.constData(), line.size());
                    }
                    p.end();
                    const std::string where =
                        std::string(path.name) + ", " + kind.name + ", round " + std::to_string(round) + ", pad " +
                        std::to_string(pad);
                    ASSERT_EQ(FirstDifference(ours, painter), "") << where;
                    ASSERT_EQ(PadWritten(ours), "") << where;
                }
            }
        }
    }
}

TEST(ThinLines, SeparateLinesAreThePaintersPixelForPixel) {
    for (const PathCase& path : kPaths) {
        ChosenPath chosen(path.path);
        if (!chosen.Runs()) continue;
        std::mt19937 random(11);
        for (const int pad : kPads) {
            for (const Kind& kind : kKinds) {
                for (int round = 0; round < 40; ++round) {
                    QImage painter = Background(static_cast<unsigned>(round) + 100);
                    QImage ours = PaddedCopy(painter, pad);
                    ThinLinePixels writer = Writer(ours);
                    const Color color = RGB(static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                                            static_cast<int>(random() % 256));
                    std::vector<QLineF> lines;
                    for (int n = 0; n < 12; ++n) {
                        const QPolygonF two = RandomLine(random, kind, 2);
                        lines.emplace_back(two[0], two[1]);
                    }
                    // A line of no length is a point.
                    lines.emplace_back(QPointF(5.3, 7.6), QPointF(5.3, 7.6));
                    QPainter p(&painter);
                    PainterPen(p, color);
                    p.drawLines(lines.data(), static_cast<int>(lines.size()));
                    p.end();
                    writer.SetColor(color);
                    writer.Lines(lines.data(), static_cast<qsizetype>(lines.size()));
                    const std::string where =
                        std::string(path.name) + ", " + kind.name + ", round " + std::to_string(round) + ", pad " +
                        std::to_string(pad);
                    ASSERT_EQ(FirstDifference(ours, painter), "") << where;
                    ASSERT_EQ(PadWritten(ours), "") << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ranvik
