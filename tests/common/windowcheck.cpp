/*
 * Inspects a window for text that does not fit, weak focus frames, illegible disabled text,
 * unnamed accessible controls, backward Tab order and pictures at the wrong ratio, and returns
 * each fault as a readable line. The checks enumerate child widgets and measure text with font
 * metrics, the style's sub-element rectangles or a control's own ShowsText report, or compare
 * grabbed images pixel by pixel with contrastRatio. visitEveryWindow runs such checks on every
 * window it can reach. It presses each main-window command, follows chains of push buttons breadth
 * first through modal windows with ModalWatch, and visits each object name once. It then opens by
 * name any table window left unreached. Problem lines name the window and control and, away from
 * ratio 1, the scale.
 */
#include "windowcheck.h"

#include "base/widgets/form.h"
#include "base/widgets/form_p.h"
#include "base/widgets/legibility.h"
#include "base/widgets/textfit.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/mainwindow_p.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <memory>

namespace tarvel::testing {

using namespace tarvel::shell;

namespace {

// Empty at ratio 1, so problem lines at the usual scale stay short. Ratio 2 gives " at scale 2".
QString scaleNote(const QWidget *w)
{
    const qreal dpr = w->devicePixelRatioF();
    return dpr == 1.0 ? QString() : QStringLiteral(" at scale %1").arg(dpr);
}

// Names the control by its object name, or by its class when it has none. Newlines are written as
// \n so each problem stays on one line, e.g. Form1/okButton "Save\nAll".
QString where(QWidget *window, QWidget *control, const QString &text)
{
    const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                         : control->objectName();
    QString shown = text;
    shown.replace(u'\n', QStringLiteral("\\n"));
    return QStringLiteral("%1/%2 \"%3\"").arg(window->objectName(), name, shown);
}

// What a text shows once mnemonic marks are gone and blanks no longer matter.
QString visibleWords(QString text)
{
    // Doubled ampersands, which show as one, are protected before single mnemonic marks are
    // stripped: "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

// Checks a control's own account of what it draws: whether its lines fit the text area, whether
// that area lies inside the control, and whether any words went missing.
void checkShown(const ShownText &s, QWidget *window, QWidget *control, const QString &text, QStringList &problems)
{
    const QFontMetrics fm(s.font);
    int widest = 0;
    for (const QString &l : s.lines)
        widest = std::max(widest, fm.horizontalAdvance(l));
    // n lines take n-1 line spacings plus one font height. For example, 3 lines at spacing 16 and
    // height 14 need 46 px.
    const int height = s.lines.isEmpty() ? 0 : int(s.lines.size() - 1) * fm.lineSpacing() + fm.height();
    if (widest > s.area.width() || height > s.area.height())
        problems << QStringLiteral("%1: %2 lines need %3 x %4 px, the control offers %5 x %6")
                        .arg(where(window, control, text))
                        .arg(s.lines.size())
                        .arg(widest)
                        .arg(height)
                        .arg(s.area.width())
                        .arg(s.area.height());
    if (!control->rect().contains(s.area))
        problems << QStringLiteral("%1: its text area reaches outside the control").arg(where(window, control, text));
    // Whitespace is collapsed on both sides so the control may wrap at any blank. A difference
    // means words were cut or elided.
    if (visibleWords(s.lines.join(u' ')) != visibleWords(text))
        problems << QStringLiteral("%1: shows only \"%2\"").arg(where(window, control, text), s.lines.join(u'|'));
}

void checkLabel(QLabel *l, QWidget *window, QStringList &problems)
{
    QString text = l->text();
    // Trailing newlines would be measured as empty lines the label does not need, so they are
    // dropped first.
    while (text.endsWith(u'\n'))
        text.chop(1);
    // Blank labels and labels showing a pixmap have no text to fit.
    if (text.trimmed().isEmpty() || !l->pixmap().isNull())
        return;
    const int m = l->margin();
    // contentsRect already excludes the frame. The margin is then taken off each of the four
    // sides.
    const QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
    // AutoText follows Qt's own guess at markup, so the text is measured the way the label renders
    // it.
    const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        // The document margin is zero because the label's margin was already taken out of cr.
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (l->wordWrap())
            doc.setTextWidth(cr.width());
        need = doc.size().toSize();
    } else {
        // With the label's alignment and wrap flag, boundingRect wraps inside cr's width as the
        // label does.
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        need = QFontMetrics(l->font()).boundingRect(cr, flags, text).size();
    }
    if (need.width() > cr.width() || need.height() > cr.height())
        problems << QStringLiteral("%1: needs %2 x %3 px, the label offers %4 x %5")
                        .arg(where(window, l, l->text()))
                        .arg(need.width())
                        .arg(need.height())
                        .arg(cr.width())
                        .arg(cr.height());
}

void checkButton(QAbstractButton *b, QWidget *window, QStringList &problems)
{
    const QString text = b->text();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    // Each kind of button has its own contents rectangle from the style. Any other
    // QAbstractButton, such as a tool button, is not measured here.
    if (qobject_cast<QCheckBox *>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(b))
        return;
    QRect area = b->style()->subElementRect(element, &opt, b);
    // A push button's contents rectangle includes its icon, so the icon's width and 4 px more are
    // taken off.
    if (element == QStyle::SE_PushButtonContents && !opt.icon.isNull())
        area.setWidth(area.width() - opt.iconSize.width() - 4);
    const QFontMetrics fm(b->font());
    // Only explicit newlines break a caption, because buttons do not wrap. A caption with no
    // visible words, such as a lone ampersand, counts as no lines.
    const QStringList lines = visibleWords(text).isEmpty() ? QStringList() : text.split(u'\n');
    int widest = 0;
    for (const QString &l : lines)
        widest = std::max(widest, fm.horizontalAdvance(visibleWords(l)));
    // Lines are stacked at font height with no extra leading, unlike in checkShown.
    const int height = int(lines.size()) * fm.height();
    if (widest > area.width() || height > area.height())
        problems << QStringLiteral("%1: needs %2 x %3 px, the control offers %4 x %5")
                        .arg(where(window, b, text))
                        .arg(widest)
                        .arg(height)
                        .arg(area.width())
                        .arg(area.height());
}

// How many pixels of the button's caption the focus mark draws over. The caption's
// pixels are those that change when its text is drawn in a transparent colour; the
// mark's are those that focus changes while the text is transparent, so a frame drawn
// in the text's own colour across the text is caught as well.
int captionPixelsUnderFocusMark(QWidget *window, QAbstractButton *b)
{
    if (b->text().trimmed().isEmpty())
        return 0;
    // WA_SetPalette shows whether the button had its own palette. If it did not, it gets the
    // inherited palette back afterwards, so the check leaves no palette behind.
    const bool ownPalette = b->testAttribute(Qt::WA_SetPalette);
    const QPalette shown = b->palette();
    QPalette bare = shown;
    // Every text role in every group is made transparent, so the caption vanishes whichever role
    // the style paints it with.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            bare.setColor(group, role, Qt::transparent);

    // Three grabs follow in this order: unfocused with caption, unfocused without caption, then
    // focused without caption. Focusing the window first makes sure the button starts unfocused.
    window->setFocus();
    const QImage withCaption = b->grab().toImage();
    b->setPalette(bare);
    const QImage withoutCaption = b->grab().toImage();
    b->setFocus();
    const QImage markWithoutCaption = b->grab().toImage();
    b->setPalette(ownPalette ? shown : QPalette());
    window->setFocus();
    // Grabs of different sizes cannot be compared pixel by pixel, so nothing is reported.
    if (withCaption.size() != withoutCaption.size() || markWithoutCaption.size() != withoutCaption.size())
        return 0;

    // Any visible difference is a caption pixel (its soft edges included); the mark is
    // what focus changes clearly.
    int covered = 0;
    for (int y = 0; y < withCaption.height(); ++y) {
        for (int x = 0; x < withCaption.width(); ++x) {
            const QColor plain = withoutCaption.pixelColor(x, y);
            // The threshold of 1.1 counts even faint antialiased edges as caption, while 1.5
            // counts only clear focus changes as the mark.
            const bool caption = contrastRatio(withCaption.pixelColor(x, y), plain) >= 1.1;
            const bool mark = contrastRatio(markWithoutCaption.pixelColor(x, y), plain) >= 1.5;
            covered += caption && mark ? 1 : 0;
        }
    }
    return covered;
}

} // namespace

QStringList textFitProblems(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    // Only labels and buttons visible within the window are checked; controls on hidden pages are
    // skipped.
    for (QWidget *c : controls) {
        if (!c->isVisibleTo(window))
            continue;
        auto *label = qobject_cast<QLabel *>(c);
        auto *button = qobject_cast<QAbstractButton *>(c);
        if (!label && !button)
            continue;
        const QString text = label ? label->text() : button->text();
        // A control's geometry is in its parent's coordinates, so it is compared with the parent's
        // own rectangle.
        if (!c->parentWidget()->rect().contains(c->geometry()))
            problems << QStringLiteral("%1: the control reaches outside %2")
                            .arg(where(window, c, text), c->parentWidget() == window ? QStringLiteral("its window")
                                                                                     : QStringLiteral("its parent"));
        // Controls that lay out their own text report it through ShowsText and are judged by what
        // they say they draw. Other controls are measured as Qt would draw them.
        if (const auto *own = dynamic_cast<const ShowsText *>(c))
            checkShown(own->shownText(), window, c, text, problems);
        else if (label)
            checkLabel(label, window, problems);
        else
            checkButton(button, window, problems);
    }
    for (QString &p : problems)
        p += scaleNote(window);
    return problems;
}

QStringList focusFrameProblems(QWidget *window)
{
    QStringList problems;
    // The check moves the focus around. The widget focused before is given it back at the end, if
    // that widget still exists.
    QPointer<QWidget> before = QApplication::focusWidget();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        // Only enabled buttons the user can reach with Tab need to show a focus mark.
        if (!b->isVisibleTo(window) || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus))
            continue;
        window->setFocus();
        const QImage off = b->grab().toImage();
        b->setFocus();
        // A button that cannot take the focus is reported, and its frame is not examined.
        if (!b->hasFocus()) {
            problems << QStringLiteral("%1: cannot take the focus").arg(where(window, b, b->text()));
            continue;
        }
        const QImage on = b->grab().toImage();
        if (on.size() != off.size())
            continue;
        // Whatever focus changes is the focus mark: it must be a frame, a ring of clearly
        // different pixels around the caption or along the edges of the control.
        const int w = on.width(), h = on.height();
        auto changed = [&](int x, int y) {
            return contrastRatio(on.pixelColor(x, y), off.pixelColor(x, y)) >= legibleContrast;
        };
        // ring is the bounding box of every pixel that focus clearly changes.
        QRect ring;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (changed(x, y))
                    ring |= QRect(x, y, 1, 1);
        double weakest = 0.0;
        // If the changed area is under 6 px either way, there is no frame. weakest stays 0 and a
        // problem is reported.
        if (ring.width() >= 6 && ring.height() >= 6) {
            // This is the depth of the band searched inward from each edge of the ring: 3 px times
            // the ratio, at least 2. At ratio 2 it is 6 px.
            const int depth = std::max(2, int(std::lround(3 * on.devicePixelRatioF())));
            auto sideShare = [&](bool horizontal, bool farSide) {
                const int from = horizontal ? ring.left() : ring.top();
                const int length = horizontal ? ring.width() : ring.height();
                int hit = 0, total = 0;
                // Only the middle half of each side is sampled, so rounded corners do not count.
                // For a ring 40 px wide starting at 10, i runs from 20 to 39.
                for (int i = from + length / 4; i < from + length * 3 / 4; ++i, ++total) {
                    for (int d = 0; d < depth; ++d) {
                        const int across = horizontal ? (farSide ? ring.bottom() - d : ring.top() + d)
                                                      : (farSide ? ring.right() - d : ring.left() + d);
                        // A position along the side counts once if any pixel within depth of the
                        // edge changed.
                        if (horizontal ? changed(i, across) : changed(across, i)) {
                            ++hit;
                            break;
                        }
                    }
                }
                return total ? double(hit) / total : 0.0;
            };
            weakest = std::min(
                {sideShare(true, false), sideShare(true, true), sideShare(false, false), sideShare(false, true)});
        }
        // Every side must be at least 80% marked, so a single weak side is enough to fail.
        if (weakest < 0.8)
            problems << QStringLiteral("%1: no clear focus frame (weakest side %2% marked)")
                                .arg(where(window, b, b->text()))
                                .arg(int(weakest * 100))
                            + scaleNote(window);
        // A frame can be complete and still paint over the caption, so both faults are checked for
        // each button.
        if (const int covered = captionPixelsUnderFocusMark(window, b))
            problems << QStringLiteral("%1: the focus frame covers %2 pixels of the caption")
                                .arg(where(window, b, b->text()))
                                .arg(covered)
                            + scaleNote(window);
    }
    if (before)
        before->setFocus();
    return problems;
}

QStringList greyedOutProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        auto *label = qobject_cast<QLabel *>(c);
        auto *button = qobject_cast<QAbstractButton *>(c);
        // Only disabled, visible labels and buttons are checked, to see that greyed-out text still
        // stands out from its background.
        if ((!label && !button) || c->isEnabled() || !c->isVisibleTo(window))
            continue;
        const QString text = label ? label->text() : button->text();
        if (text.trimmed().isEmpty())
            continue;
        QRect area = c->rect();
        if (const auto *own = dynamic_cast<const ShowsText *>(c)) {
            // Controls that draw their own text give their text area, so borders and decorations
            // outside it are left out.
            area = own->shownText().area;
        } else if (button) {
            // Only the caption: a tick box's mark has strong edges of its own.
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = text;
            if (qobject_cast<QCheckBox *>(button))
                area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
            else if (qobject_cast<QRadioButton *>(button))
                area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
        }
        const QImage image = c->grab().toImage();
        const qreal dpr = image.devicePixelRatioF();
        // area is in logical pixels and the grab is in device pixels. At ratio 1.5, a 10 px area
        // becomes 15 px.
        const QRect scaled(int(area.left() * dpr), int(area.top() * dpr), int(area.width() * dpr),
                           int(area.height() * dpr));
        // The background is the colour most of the area shows; the caption's strongest
        // pixel is its stroke (edges are blended by antialiasing).
        QHash<QRgb, int> counts;
        // The loops are also clipped to the image, in case the rectangle reaches past the grabbed
        // widget.
        for (int y = scaled.top(); y <= scaled.bottom() && y < image.height(); ++y)
            for (int x = scaled.left(); x <= scaled.right() && x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = -1;
        // If two colours are equally common, the one the hash yields first becomes the background.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        // The search starts at 1:1, a colour against itself, so an area of a single colour reports
        // 1.00.
        double strongest = 1.0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            strongest = std::max(strongest, contrastRatio(QColor(it.key()), QColor(background)));
        if (strongest < legibleContrast)
            problems << QStringLiteral("%1: greyed out at %2:1 against its background")
                                .arg(where(window, c, text))
                                .arg(strongest, 0, 'f', 2)
                            + scaleNote(window);
    }
    return problems;
}

namespace {

// A drawn picture: a picture box, a chart, or a leaf widget that paints for itself.
bool isPicture(QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::Graphic:
    case QAccessible::Chart:
    case QAccessible::Canvas: return true;
    // A Client with no children is a leaf widget that paints its content itself.
    case QAccessible::Client: return node->childCount() == 0;
    default: return false;
    }
}

void collectUnnamed(QWidget *window, QAccessibleInterface *node, QStringList &problems)
{
    const QAccessible::State state = node->state();
    // An invisible node hides its whole subtree, so neither it nor its children are checked.
    if (state.invisible)
        return;
    // A control here is anything the user can focus and use. Disabled controls need no name.
    const bool control = state.focusable && !state.disabled;
    if ((control || isPicture(node)) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject *object = node->object();
        QString name = object ? object->objectName() : QString();
        if (name.isEmpty() && object)
            name = QString::fromLatin1(object->metaObject()->className());
        problems << QStringLiteral("%1/%2: %3 without a name")
                        .arg(window->objectName(), name,
                             control ? QStringLiteral("focusable control (role %1)").arg(int(node->role()))
                                     : QStringLiteral("picture"));
    }
    // A list's entries are named by their texts (its thousands of rows are not walked),
    // and the parts of a text box are the text box.
    const QAccessible::Role role = node->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree
        || role == QAccessible::EditableText)
        return;
    // child(i) can return null; such children are skipped.
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            collectUnnamed(window, child, problems);
}

} // namespace

QStringList unnamedProblems(QWidget *window)
{
    QStringList problems;
    // Without an accessibility interface the tree cannot be walked, which is itself reported.
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        collectUnnamed(window, root, problems);
    else
        problems << QStringLiteral("%1: no accessibility interface").arg(window->objectName());
    return problems;
}

QStringList tabOrderProblems(QWidget *window)
{
    QList<QWidget *> order;
    // Follows the focus chain once around from the window, keeping what Tab can reach: no focus
    // proxy, tab-focusable, enabled and visible. The contains check stops a chain that loops back.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()
            || !w->isVisibleTo(window) || order.contains(w))
            continue;
        // A read-only box that repeats what the list chose (the plate codes' detail) is
        // visited after the buttons, as its window has always done.
        if (auto *box = qobject_cast<QPlainTextEdit *>(w); box && box->isReadOnly())
            continue;
        order << w;
    }
    QStringList problems;
    // Half a text line of slack: controls of one row need not share their top edge.
    const int slack = window->fontMetrics().height() / 2;
    for (qsizetype i = 1; i < order.size(); ++i) {
        const QRect from(order[i - 1]->mapTo(window, QPoint()), order[i - 1]->size());
        const QRect to(order[i]->mapTo(window, QPoint()), order[i]->size());
        // Each step has to go down or to the right. With from at (10,10)-(60,30) and slack 7, a
        // next control at top 25 counts as down. One at top 20 and left 40 goes back.
        const bool down = to.top() >= from.bottom() - slack;
        const bool right = to.left() >= from.right() - slack;
        if (!down && !right)
            problems << QStringLiteral("%1: Tab goes back from %2 to %3")
                            .arg(window->objectName(), order[i - 1]->objectName(), order[i]->objectName());
    }
    return problems;
}

QStringList pictureScaleProblems(QWidget *window)
{
    QStringList problems;
    const qreal screen = window->devicePixelRatioF();
    const auto check = [&](QWidget *control, const QPixmap &picture) {
        // A pixmap whose ratio differs from the screen's has to be scaled when painted.
        if (!picture.isNull() && !qFuzzyCompare(picture.devicePixelRatio(), screen))
            problems << QStringLiteral("%1: a picture of ratio %2 on a screen of ratio %3")
                            .arg(where(window, control, QString()))
                            .arg(picture.devicePixelRatio())
                            .arg(screen);
    };
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            check(label, label->pixmap());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->icon().isNull())
            check(button, button->icon().pixmap(button->iconSize(), screen));
    return problems;
}

void saveShot(QWidget *window, const QString &name)
{
    // Does nothing unless TARVEL_SHOT_DIR is set. The file name carries the scale, e.g.
    // Main-s2.png, so shots of one window at several ratios do not overwrite each other.
    const QString dir = qEnvironmentVariable("TARVEL_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString scale = QString::number(window->devicePixelRatioF());
    window->grab().save(QStringLiteral("%1/%2-s%3.png").arg(dir, name, scale));
}

namespace {

// Holds the state of one walk along a path. next starts at 1 because path[0] is the main-window
// command that opens the first window.
struct Walk
{
    QStringList path;    // first: a command of the main window; then button names
    qsizetype next = 1;  // the step to take in the next window that comes up
    QString reached;     // the object name of the window at the end of the path
    QStringList buttons; // push buttons of that window
};

// Follows one path from the main window and runs atEnd in the window it leads to, then
// closes it. Windows open modally, so start() returns only once every window the path
// opened has closed.
void follow(const std::function<void()> &start, Walk &walk, const std::function<void(QWidget *)> &atEnd)
{
    QPointer<ModalWatch> watch;
    // step handles each modal window as it comes up. Along the path it clicks the next button and
    // arms a new watch for the window that click opens. At the path's end it records the window
    // and its buttons and runs atEnd.
    std::function<void(QWidget *)> step = [&](QWidget *modal) {
        // The watch that called step has already cancelled itself.
        watch = nullptr;
        // The toolkit's file dialog is the platform's, as message boxes are, not a window of
        // the program: the walk ends before it.
        if (qobject_cast<QFileDialog *>(modal)) {
            // Since reached stays empty, the caller records no window for this path.
            modal->close();
            return;
        }
        if (walk.next < walk.path.size()) {
            // A button missing from this window ends the path with reached still empty.
            QPushButton *b = modal->findChild<QPushButton *>(walk.path[walk.next++]);
            if (!b) {
                modal->close();
                return;
            }
            QPointer<QWidget> window = modal;
            // The watch is armed before the click, because the click can run a modal loop that
            // returns only once the next window has closed.
            watch = new ModalWatch(step);
            b->click();
            // A window that takes this one's place comes up once this returns; a click
            // that leaves the window open, or closes it for good, ends the path here.
            const auto *form = qobject_cast<const shell::Form *>(window.data());
            const bool open = window && window->isVisible();
            // A form marked as replaced keeps the watch for the window taking its place. Otherwise
            // the watch is dropped and a window left open is closed.
            if (open || !form || !shell::isReplaced(*form)) {
                if (watch)
                    watch->cancel();
                if (open)
                    window->close();
            }
            return;
        }
        walk.reached = modal->objectName();
        for (QPushButton *b : modal->findChildren<QPushButton *>())
            if (b->isVisibleTo(modal) && b->isEnabled() && !b->objectName().isEmpty())
                walk.buttons << b->objectName();
        // The window is activated first so that atEnd's focus and grab checks see it as the user
        // would.
        modal->activateWindow();
        (void)QTest::qWaitForWindowActive(modal, 2000);
        atEnd(modal);
        modal->close();
    };
    // Should a window never come up as it should, close whatever is open rather than hang.
    QTimer guard;
    guard.setSingleShot(true);
    // When the guard fires after 20 seconds, it closes up to 20 nested modal windows, innermost
    // first, so the walk can finish.
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (int i = 0; i < 20; ++i) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                break;
            qWarning("closing %s, left open by a walk", qPrintable(modal->objectName()));
            modal->close();
        }
    });
    guard.start(20000);
    watch = new ModalWatch(step);
    // Windows open modally, so start() returns only after the whole path's windows have closed.
    start();
    // The command opened no window.
    if (watch)
        watch->cancel();
}

} // namespace

QStringList visitEveryWindow(MainWindow &w, const std::function<void(QWidget *)> &visit)
{
    // Messages and desktop addresses are caught for the whole walk, so no box or browser
    // interrupts it.
    MessageCatcher messages;
    UrlSink urls;
    QStringList walked;
    // Windows are known by object name. The main window is visited first and counts as seen.
    QSet<QString> seen{w.objectName()};
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    visit(&w);

    QStringList commands;
    // Duplicates are dropped while first-seen order is kept.
    for (const QString &item : shell::connectedItems(w))
        if (!commands.contains(item))
            commands << item;
    auto press = [&w](const QString &command) {
        return [&w, command] {
            // A command is either a button or a menu action of that name; a name matching neither
            // does nothing.
            if (QPushButton *b = w.button(command))
                b->click();
            else if (QAction *a = w.findChild<QAction *>(command))
                a->trigger();
        };
    };

    // Paths still to walk, breadth first, each with the input field it needs; a path
    // that reaches a known window stops there.
    struct Pending
    {
        QStringList path;
        QStringList inputs;
    };
    QList<Pending> queue;
    for (const QString &c : commands)
        queue << Pending{{c}, {QString(), QStringLiteral("48")}};
    while (!queue.isEmpty()) {
        const Pending pending = queue.takeFirst();
        // The first input with which the path reaches a window is kept, and its buttons' paths
        // reuse that input.
        for (const QString &input : pending.inputs) {
            w.setInputText(input);
            Walk walk;
            walk.path = pending.path;
            bool fresh = false;
            follow(press(pending.path.first()), walk, [&](QWidget *window) {
                if (seen.contains(window->objectName()))
                    return;
                seen.insert(window->objectName());
                fresh = true;
                visit(window);
            });
            if (walk.reached.isEmpty())
                continue;
            walked << pending.path.join(QStringLiteral(" > ")) + QStringLiteral(" = ") + walk.reached;
            // Only a newly seen window's buttons extend the queue, and paths stop at four steps,
            // so the walk comes to an end.
            if (fresh && pending.path.size() < 4)
                for (const QString &b : walk.buttons)
                    queue << Pending{pending.path + QStringList{b}, {input}};
            break;
        }
    }

    // Windows of the table that nothing above led to, opened by name.
    w.setInputText(QString());
    // Windows of the table that no button path reached are opened directly.
    for (const WindowRow &row : programWindows()) {
        if (seen.contains(row.name))
            continue;
        Walk walk;
        walk.path = {row.name};
        const QString name = row.name;
        follow([&w, &row] { row.open(&w, [&w](const Answer &a) { w.carryOut(a); }); }, walk,
               [&](QWidget *window) {
                   if (seen.contains(window->objectName()))
                       return;
                   seen.insert(window->objectName());
                   visit(window);
               });
        // reached can be empty here when the window did not come up or was a file dialog.
        walked << QStringLiteral("(by name) %1 = %2").arg(name, walk.reached);
    }
    w.setInputText(QString());
    // The input and result lines the walk filled are emptied so the main window ends as it began.
    testing::clearLines(w);
    return walked;
}

} // namespace tarvel::testing
