// A locale whose decimal separator is a comma (de_DE.UTF-8), as a German
// desktop has. Machines without a desktop have none, so it is built here
// with localedef, once per test program.
#pragma once

#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <string>

// A folder holding de_DE.UTF-8, built once for the whole run; empty when
// localedef cannot build it.
inline std::string CommaLocaleFolder()
{
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string target = folder.path().toStdString() + "/de_DE.UTF-8";
        const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
        return folder.isValid() && std::system(command.c_str()) == 0 ? folder.path().toStdString() : std::string();
    }();
    return path;
}

// A locale whose decimal separator is a comma, active until destruction.
class CommaLocale {
public:
    CommaLocale()
    {
        const std::string folder = CommaLocaleFolder();
        if (folder.empty())
            return;
        previousPath_ = std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "";
        setenv("LOCPATH", folder.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
                  std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        if (previousPath_.empty())
            unsetenv("LOCPATH");
        else
            setenv("LOCPATH", previousPath_.c_str(), 1);
    }
    bool Active() const { return active_; }

private:
    std::string previousPath_;
    bool active_ = false;
};

