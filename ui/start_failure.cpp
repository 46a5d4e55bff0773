/*
 * Turns a start-up exception into advice for the user. Only an EInOutError whose path is one of
 * the two place lists in exeDir gets a text, and exeDir's own spelling then picks which one. Paths
 * are compared and cut as plain strings, so exeDir must end with a slash.
 */
#include "ui/start_failure.h"

#include <QCoreApplication>

#include "platform/errors.h"

namespace zonaro {

namespace {

constexpr char PackageFolder[] = "/usr/lib/zonaro/";
constexpr char InstalledFolder[] = "lib/zonaro/";

// The translation context of these texts.
class StartFailure {
    Q_DECLARE_TR_FUNCTIONS(StartFailure)
};

}  // namespace

QString startFailureAdvice(const std::exception& error, const std::string& exeDir)
{
    const auto* io = dynamic_cast<const EInOutError*>(&error);
    if (!io || (io->path != exeDir + "WORLD.DAT" && io->path != exeDir + "USA.DAT"))
        return {};
    // Has to come before the suffix test below, which this folder would also pass.
    if (exeDir == PackageFolder)
        return StartFailure::tr("The place lists come with the Debian package. Reinstall it "
                                "(sudo apt-get install --reinstall zonaro), or make them again: "
                                "sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro");
    const std::string installed = InstalledFolder;
    if (exeDir.size() > installed.size() && exeDir.ends_with("/" + installed)) {
        // The prefix keeps its slash, so %1bin joins up: "/usr/local/lib/zonaro/" leaves
        // "/usr/local/".
        const QString prefix = QString::fromLocal8Bit(exeDir.substr(0, exeDir.size() - installed.size()));
        return StartFailure::tr("Make the place lists again where Zonaro is installed: "
                                "sudo %1bin/zonaro-dat refresh %1share/zonaro/locations.csv %1lib/zonaro "
                                "(or install it again with make install).")
            .arg(prefix);
    }
    return StartFailure::tr("USA.DAT and WORLD.DAT must lie beside the program, in %1; in a build "
                            "folder, make build makes them again.")
        .arg(QString::fromLocal8Bit(exeDir));
}

}  // namespace zonaro
