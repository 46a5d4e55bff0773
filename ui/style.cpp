/*
 * Puts a proxy over the application's style that answers one icon request with a placeholder. The
 * placeholder's engine remembers the style, the icon's number and the widget, and its size, pixmap
 * and paint calls go through icon(), which fetches the real icon on first use.
 */
#include "ui/style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace zonaro {

namespace {

// Stands for a standard icon of a style until something needs its pixels or
// sizes; from then on it is that icon.
class DeferredStandardIconEngine final : public QIconEngine {
public:
    DeferredStandardIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_style(style), m_which(which), m_widget(widget)
    { }

    QIconEngine* clone() const override { return new DeferredStandardIconEngine(*this); }
    QString key() const override { return QStringLiteral("ZonaroDeferredStandardIcon"); }
    // Even this question fetches the icon, as the answer depends on what the style returns.
    bool isNull() override { return icon().isNull(); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    void virtual_hook(int id, void* data) override
    {
        // Handled here so that the scale reaches the real icon; pixmap() has no argument for it.
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = icon().pixmap(arg->size, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& icon()
    {
        if (!m_resolved) {
            // Set before the style is asked, so that a missing style or a null icon is not tried
            // again at each call.
            m_resolved = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which, nullptr, m_widget);
        }
        return m_icon;
    }

    // An icon can outlive the style and the widget, so both are guarded pointers that turn null.
    // With the style gone before first use, the icon stays null.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget;
    bool m_resolved = false;
    QIcon m_icon;
};

class DeferringStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine keeps no style option, so a request that carries one is answered at once.
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredStandardIconEngine(baseStyle(), which, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void deferUnshownStandardIcons()
{
    QStyle* current = QApplication::style();
    // A second call must not wrap the proxy in another one.
    if (!current || dynamic_cast<DeferringStyle*>(current))
        return;
    // The proxy takes the current style over; the application then owns
    // the proxy.
    QApplication::setStyle(new DeferringStyle(current));
}

}  // namespace zonaro
