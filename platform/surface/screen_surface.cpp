#include "platform/surface/screen_surface.h"

#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "platform/color/qt_color.h"
#include "platform/surface/tiny_rings.h"

namespace ranvik {

namespace {

// A pane drawn down its columns (wicks, volume boxes, steep lines) touches
// a new row, and so a new page of memory, at every pixel; on pages of 2 MB
// the processor keeps every row of a screen-sized image in reach, which
// makes a long chart's redraw several per cent faster.  Small images keep
// the painter's own memory.
#if defined(__linux__)
constexpr std::size_t kLargePage = std::size_t{2} << 20;
void FreePixels(void* data) { std::free(data); }
#endif

QImage NewImage(const QSize& size) {
#if defined(__linux__)
    // Rows an odd number of cache lines long: with an even number (60 for
    // 1920 pixels) a column's pixels fall on a fraction of the processor's
    // cache sets, and a pane drawn down its columns keeps evicting its own
    // rows.
    constexpr qsizetype kCacheLine = 64;
    qsizetype line = (qsizetype{size.width()} * 4 + kCacheLine - 1) / kCacheLine * kCacheLine;
    if (line / kCacheLine % 2 == 0) line += kCacheLine;
    const std::size_t used = static_cast<std::size_t>(line) * static_cast<std::size_t>(size.height());
    if (used >= kLargePage) {
        const std::size_t bytes = (used + kLargePage - 1) / kLargePage * kLargePage;
        if (void* data = std::aligned_alloc(kLargePage, bytes)) {
            madvise(data, bytes, MADV_HUGEPAGE);
            return QImage(static_cast<uchar*>(data), size.width(), size.height(), line, QImage::Format_RGB32,
                          FreePixels, data);
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

}  // namespace

ScreenSurface::ScreenSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ScreenSurface::~ScreenSurface() { EndPainting(); }

double ScreenSurface::PixelRatio() const { return fixedRatio_ > 0 ? fixedRatio_ : devicePixelRatioF(); }

void ScreenSurface::SetPixelRatio(double ratio) {
    fixedRatio_ = ratio > 0 ? ratio : 0;
    FitImage();
}

void ScreenSurface::EndPainting() {
    if (painter_) {
        FlushLines(*painter_);
        painter_->end();
        painter_.reset();
        pixels_ = nullptr;
        StopWritingPixels();
        DropPainter();
        thinLines_.reset();
    }
}

void ScreenSurface::FitImage() {
    const double ratio = PixelRatio();
    const QSize size = QSize(static_cast<int>(std::ceil(width() * ratio)),
                             static_cast<int>(std::ceil(height() * ratio)))
                           .expandedTo(QSize(1, 1));
    fittedSize_ = QWidget::size();
    if (!image_.isNull() && image_.size() == size && imageRatio_ == ratio) return;
    EndPainting();
    QImage next = NewImage(size);
    next.fill(ToQColor(BackColor()));
    if (!image_.isNull()) {
        // The drawing stays where it was; new room shows the back colour.
        const double scale = ratio / imageRatio_;
        QPainter p(&next);
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1);
        p.drawImage(QRectF(0, 0, image_.width() * scale, image_.height() * scale), image_);
    }
    image_ = next;
    imageRatio_ = ratio;
    DeviceChanged();
}

QPainter* ScreenSurface::ActivePainter() {
    // The screen's density is looked up only when painting begins; a change
    // of it repaints the widget, which ends the painting.
    if (!painter_ || QWidget::size() != fittedSize_) {
        FitImage();
        if (!painter_) {
            painter_ = std::make_unique<QPainter>(&image_);
            // Cut to the image it draws on anyway, the painter draws thin
            // smoothed lines straight into the pixels: the same pixels as
            // without the cut, in about half the time.
            painter_->setClipRect(QRect(0, 0, image_.width(), image_.height()));
            pixels_ = image_.bits();
            WritePixelsInto({reinterpret_cast<quint32*>(pixels_), image_.bytesPerLine() / qsizetype(sizeof(quint32)),
                             image_.width(), image_.height()});
            thinLines_.emplace(reinterpret_cast<std::uint32_t*>(pixels_),
                               image_.bytesPerLine() / qsizetype(sizeof(quint32)), image_.width(), image_.height());
            ForgetPainterState();
        }
    }
    // The widget has the size its image was fitted for.
    KeepPainter(painter_.get(), geometry());
    return painter_.get();
}

QRectF ScreenSurface::DeviceBounds() const { return QRectF(0, 0, image_.width(), image_.height()); }

// Asked once until the next repaint (see WatchForDrawing).
void ScreenSurface::Drawn() { update(); }

bool ScreenSurface::BlendTinyRing(double cx, double cy, double rx, double ry, Color color) {
    if (pixels_ == nullptr) return false;
    const PixelRows rows{reinterpret_cast<quint32*>(pixels_), image_.bytesPerLine() / qsizetype(sizeof(quint32)),
                         image_.width(), image_.height()};
    ranvik::BlendTinyRing(rows, cx, cy, rx, ry, color);
    return true;
}

bool ScreenSurface::StrokeThinPolyline(const QPointF* points, qsizetype count, Color color) {
    if (!thinLines_) return false;
    thinLines_->SetColor(color);
    thinLines_->Polyline(points, count);
    return true;
}

bool ScreenSurface::StrokeThinLines(const QLineF* lines, qsizetype count, Color color) {
    if (!thinLines_) return false;
    thinLines_->SetColor(color);
    thinLines_->Lines(lines, count);
    return true;
}

void ScreenSurface::ClearAll() {
    ForgetWaitingFills();
    FitImage();
    EndPainting();
    image_.fill(ToQColor(BackColor()));
    NoteDrawn();
}

QImage ScreenSurface::Image() {
    FitImage();
    EndPainting();
    return image_;
}

bool ScreenSurface::SavePng(const std::string& path) {
    return Image().save(QString::fromStdString(path), "PNG");
}

void ScreenSurface::Refresh() { repaint(); }

void ScreenSurface::paintEvent(QPaintEvent* event) {
    WatchForDrawing();
    FitImage();
    EndPainting();
    QPainter p(this);
    const QRect r = event->rect();
    const double ratio = imageRatio_;
    // Whole device pixels of the image onto the same device pixels.
    p.drawImage(QRectF(r), image_,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

}  // namespace ranvik
