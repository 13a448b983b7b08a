// upvane: converts an older edition's league folder. With --from and --to it runs without a
// window and prints a summary; otherwise it shows its window, converting into the folder given
// with --to (or one chosen when the conversion begins).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "converter/CommandLine.h"
#include "converter/windows/frmConvert.h"

int main(int argc, char** argv) {
    using namespace tolvane::upvane;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (wantsHeadless(args)) return runHeadless(args, std::cout, std::cerr);

    QApplication app(argc, argv);
    frmConvert::Options options;
    options.version = UPVANE_VERSION;
    options.oldEditionFolder = QDir::home().filePath("Tolvora");
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--to") {
            options.destination = QFile::decodeName(QByteArray::fromStdString(args[i + 1]));
        } else if (args[i] == "--source") {
            options.startFolder = QFile::decodeName(QByteArray::fromStdString(args[i + 1]));
        } else {
            std::cerr << "usage: upvane [--to NEW_FOLDER] [--source OLD_FOLDER]\n"
                         "       upvane --from OLD_FOLDER --to NEW_FOLDER [--replace]\n";
            return 2;
        }
    }
    frmConvert window(options);
    window.exec();
    return window.converted() ? 0 : 1;
}
