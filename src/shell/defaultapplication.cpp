#include "shell/defaultapplication.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace tarvel::shell {

void askDefaultApplication(const QString &path, std::function<void(help::Viewer)> answer, int timeoutMs)
{
    struct Query
    {
        std::function<void(help::Viewer)> answer;
        QByteArray output;
        bool answered = false;
    };
    auto query = std::make_shared<Query>(Query{std::move(answer), {}, false});
    // Owned by the application, so that a question still open when the program ends is
    // ended with it.
    auto *tool = new QProcess(QCoreApplication::instance());
    tool->setStandardInputFile(QProcess::nullDevice());
    tool->setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A group of its own, so that stopping it stops whatever it started as well.
    tool->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif

    // Answers once; a tool still running is stopped and deleted once it has ended.
    const auto finish = [tool, query](help::Viewer v) {
        if (query->answered)
            return;
        query->answered = true;
        if (tool->state() != QProcess::NotRunning) {
#ifdef Q_OS_UNIX
            if (tool->processId() > 0)
                ::kill(-pid_t(tool->processId()), SIGKILL);
#endif
            tool->kill();
        }
        // The answer may open a message box; the tool's own signals are done by then.
        QTimer::singleShot(0, [query, v] { query->answer(v); });
    };

    QObject::connect(tool, &QProcess::readyReadStandardOutput, tool, [tool, query, finish] {
        const QByteArray chunk = tool->readAllStandardOutput();
        if (query->answered)
            return;
        if (query->output.size() + chunk.size() > maxToolAnswerBytes)
            finish(help::Viewer::Unknown);
        else
            query->output += chunk;
    });
    QObject::connect(tool, &QProcess::finished, tool, [tool, query, finish](int code, QProcess::ExitStatus status) {
        const QByteArray rest = tool->readAllStandardOutput();
        tool->deleteLater();
        if (query->answered)
            return;
        if (status != QProcess::NormalExit || code != 0 || query->output.size() + rest.size() > maxToolAnswerBytes) {
            finish(help::Viewer::Unknown);
            return;
        }
        query->output += rest;
        finish(query->output.trimmed().isEmpty() ? help::Viewer::Absent : help::Viewer::Present);
    });
    QObject::connect(tool, &QProcess::errorOccurred, tool, [tool, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finish(help::Viewer::Unknown);
            tool->deleteLater();
        }
    });
    QTimer::singleShot(timeoutMs, tool, [finish] { finish(help::Viewer::Unknown); });

    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    tool->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
}

} // namespace tarvel::shell
