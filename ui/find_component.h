#pragma once
// Components are found by name, as the forms' handlers expect. A name that
// is missing is a programming error in the form and fails loudly.
#include <QObject>
#include <QString>
#include <stdexcept>

namespace zonaro {

template<class T>
T* findComponent(const QObject* form, const QString& name)
{
    T* found = form ? form->findChild<T*>(name) : nullptr;
    if (!found)
        throw std::logic_error("component not found: " + name.toStdString());
    return found;
}

}  // namespace zonaro
