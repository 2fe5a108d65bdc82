// The controls of a window found by their object names, not through the
// members that hold them, which the pages and windows keep to themselves.
// Free of GoogleTest, so that the fuzz targets, benchmarks and tools use it
// too: a control that is missing, named twice or of another type throws
// ControlNotFound, which GoogleTest reports as the failure of the test and
// which ends any other program with its message.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "gui/shared/page_widget.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

struct ControlNotFound : std::logic_error {
    using std::logic_error::logic_error;
};

namespace control_lookup {

inline std::string TypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : type.name();
}

// "EdLat" below "Form1", for the messages.
inline std::string Described(const QObject& root, const QString& name)
{
    const QString rootName = root.objectName().isEmpty() ? QString::fromLatin1(root.metaObject()->className())
                                                         : root.objectName();
    return '"' + name.toStdString() + "\" below \"" + rootName.toStdString() + '"';
}

} // namespace control_lookup

// Pages make their controls when they are first shown or used. Makes those
// of every page below `root` that has not made them yet, as if the user had
// opened each page; false when every page had them already.
inline bool MakeEveryPage(const QObject& root)
{
    bool made = false;
    // PageWidget has no meta-object of its own, so qobject_cast cannot find it.
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        auto* page = dynamic_cast<PageWidget*>(widget);
        if (page && !page->IsBuilt()) {
            page->EnsureBuilt();
            made = true;
        }
    }
    return made;
}

// The control named `name` anywhere below `root`; nullptr when there is none,
// as for a window not opened yet. A control of a page not made yet is
// looked for again once the pages are made, as a user finds it after
// opening the page.
template <typename T>
T* FindControl(const QObject& root, const QString& name)
{
    QList<QObject*> found = root.findChildren<QObject*>(name);
    if (found.isEmpty() && MakeEveryPage(root))
        found = root.findChildren<QObject*>(name);
    if (found.isEmpty())
        return nullptr;
    if (found.size() > 1)
        throw ControlNotFound("more than one control " + control_lookup::Described(root, name));
    QObject& object = *found.front();
    T* control = dynamic_cast<T*>(&object);
    if (!control)
        throw ControlNotFound(control_lookup::Described(root, name) + " is a " +
                              control_lookup::TypeName(typeid(object)) + ", not a " +
                              control_lookup::TypeName(typeid(T)));
    return control;
}

// The control named `name` anywhere below `root`, which must be there.
template <typename T>
T* Control(const QObject& root, const QString& name)
{
    T* control = FindControl<T>(root, name);
    if (!control)
        throw ControlNotFound("no " + control_lookup::TypeName(typeid(T)) + ' ' + control_lookup::Described(root, name));
    return control;
}
