#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvel::shell {

namespace {
MessageSink &sink()
{
    static MessageSink s;
    return s;
}
} // namespace

void setMessageSink(MessageSink s)
{
    sink() = std::move(s);
}

void showMessage(const QString &text, QWidget *parent)
{
    if (sink()) {
        sink()(text);
        return;
    }
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Тарвел"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

} // namespace tarvel::shell
