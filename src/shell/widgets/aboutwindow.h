#pragma once
// The About window: name and version over a picture, the notice and message tickers,
// and three buttons that hand the developer's addresses to the desktop.

#include "base/widgets/form.h"
#include "shell/abouttickers.h"

class QLabel;
class QTimer;

namespace tarvel::shell {

class AboutWindow : public Form
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *owner);

    // The timers' handlers: one step of each ticker; a ticker's timer stops once its line
    // shows its last text.
    void tickNotice();
    void tickMessage();

protected:
    void load() override;

private:
    QLabel *noticeLine = nullptr;
    QLabel *messageLine = nullptr;
    QTimer *noticeTimer = nullptr;
    QTimer *messageTimer = nullptr;
    about::NoticeTicker notice;
    about::MessageTicker message;
};

} // namespace tarvel::shell
