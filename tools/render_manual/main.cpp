// Renders the user manual from Markdown to the PDF that the start window's
// "使用说明" opens. Usage: render_manual <manual.md> <output.pdf>
// Runs headless (QT_QPA_PLATFORM=offscreen) as a build step.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <manual.md> <output.pdf>\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }

    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile::remove(output);  // so that a failed write leaves no stale manual behind
    QPdfWriter writer(output);
    writer.setTitle(QStringLiteral("velmora使用说明"));
    writer.setCreator(QStringLiteral("velmora"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));

    QTextDocument manual;
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPointSize(11);
    manual.setDefaultFont(font);
    manual.setMarkdown(QString::fromUtf8(source.readAll()));
    manual.print(&writer);
    if (QFile(output).size() == 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
