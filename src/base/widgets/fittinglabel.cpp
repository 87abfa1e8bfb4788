#include "base/widgets/fittinglabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>

namespace tarvel::shell {

bool FittingLabel::drawsItself() const
{
    // Pictures and formatted text keep the label's own drawing.
    return pixmap().isNull() && textFormat() != Qt::RichText
           && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

ShownText FittingLabel::shownText() const
{
    // A label's text starts at its top, so a closing line break shows nothing.
    QString shown = text();
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    const int m = margin();
    return fitText(shown, selectable ? designed : font(), contentsRect().adjusted(m, m, -m, -m), alignment(), true,
                   smallestCaptionPointSize);
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    if (selectable) {
        applyFit(shownText());
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawShownText(p, shownText());
}

void FittingLabel::makeSelectable()
{
    designed = font();
    selectable = true;
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

// Qt's own label offers its menu over links only; a selectable answer gets the usual
// Copy and Select All, worded by Qt's translation like every other text menu.
void FittingLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!selectable || text().isEmpty()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto withKeys = [](const char *text, QKeySequence::StandardKey key) {
        const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
        const QString shown = QCoreApplication::translate("QWidgetTextControl", text);
        return keys.isEmpty() ? shown : shown + u'\t' + keys;
    };
    QAction *copy = menu->addAction(withKeys("&Copy", QKeySequence::Copy));
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, [this] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(selectedText());
    });
    menu->addSeparator();
    QAction *all = menu->addAction(withKeys("Select All", QKeySequence::SelectAll));
    all->setObjectName(QStringLiteral("select-all"));
    connect(all, &QAction::triggered, this, [this] { setSelection(0, int(text().size())); });
    event->accept();
    menu->popup(event->globalPos());
}

void FittingLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !fitting)
        designed = font();
    QLabel::changeEvent(event);
}

void FittingLabel::applyFit(const ShownText &shown)
{
    fitting = true;
    if (font() != shown.font)
        setFont(shown.font);
    const bool wrap = shown.lines.size() > 1;
    if (wordWrap() != wrap)
        setWordWrap(wrap);
    fitting = false;
}

} // namespace tarvel::shell
