// Boxes, the save dialog and game text (see plotsmith_boxes.h).
#include "apps/plotsmith/plotsmith_boxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include "platform/paths/paths.h"
#include "shell/game_charset.h"

// Shows plotsmith's boxes and save dialog, writes its text files and converts text between Qt and
// the game's bytes. When a hook is set it answers in place of the box or dialog, so no window
// opens. A failed write goes through PlotsmithFileError to PlotsmithMessage, and so reaches the
// same hook.
std::function<bool(const QString&, const QString&, bool)> gPlotsmithMessageHook;
std::function<QString(const QString&, const QString&)> gPlotsmithSaveFileHook;

bool ToGameText(const QString& text, std::string* out) {
    std::string bytes;
    for (const uint32_t cp : text.toUcs4()) {
        // Line ends and tabs keep their own codes in both directions and bypass the game's
        // character table.
        if (cp == '\r' || cp == '\n' || cp == '\t') {
            bytes += static_cast<char>(cp);
            continue;
        }
        const int c = CodePointToGameChar(cp);
        if (c < 0) return false;
        bytes += static_cast<char>(c);
    }
    *out = bytes;
    return true;
}

QString FromGameText(const std::string& text) {
    QString s;
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        const uint32_t cp =
            c == '\r' || c == '\n' || c == '\t' ? uint32_t(c) : GameCharToCodePoint(c);
        // A byte whose code point is 0 is dropped, so the result can be shorter than the input.
        if (cp) s += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
    }
    return s;
}

bool PlotsmithMessage(QWidget* parent, const QString& caption, const QString& text,
                      bool askOkCancel) {
    // The hook gets the caption as passed, before an empty one is replaced by the title.
    if (gPlotsmithMessageHook) return gPlotsmithMessageHook(caption, text, askOkCancel);
    const QString title = caption.isEmpty() ? QString("Korvan Plotsmith") : caption;
    if (askOkCancel)
        return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    QMessageBox::information(parent, title, text);
    return true;
}

void PlotsmithFileError(QWidget* parent, const QString& file, const QString& reason) {
    PlotsmithMessage(parent, "", QString("%1\n%2").arg(file, reason), false);
}

QString PlotsmithSaveFileName(QWidget* parent, const QString& caption, const QString& defaultName) {
    QString path;
    if (gPlotsmithSaveFileHook) {
        path = gPlotsmithSaveFileHook(caption, defaultName);
    } else {
        QFileDialog dialog(parent, caption,
                           QDir(QString::fromStdString(paths::GameRoot())).filePath(defaultName),
                           "Text files (*.txt)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("txt");
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    // Covers a name from the hook as well as one from the dialog. "units" becomes "units.txt",
    // while "units.csv" is kept.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += ".txt";
    return path;
}

bool PlotsmithWriteTextFile(QWidget* parent, const QString& path, const std::string& bytes) {
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        PlotsmithFileError(parent, path, file.errorString());
        return false;
    }
    return true;
}
