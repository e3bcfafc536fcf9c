#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <typeindex>
#include <typeinfo>

// The application-wide state holders. They are declared once, in order, at start-up; each is
// created on its first use and then found by its type for the rest of the run.
class Providers
{
public:
    // One declared state holder: its type and how to make it.
    struct Provider
    {
        std::type_index type;
        QString typeName;
        std::function<QObject *()> create;
    };

    // A provider that makes a T with its default constructor.
    template<typename T>
    static Provider of()
    {
        return Provider{std::type_index(typeid(T)), QString::fromLatin1(T::staticMetaObject.className()),
                        [] { return static_cast<QObject *>(new T()); }};
    }

    // A provider that makes a T with the given factory.
    template<typename T>
    static Provider of(std::function<T *()> factory)
    {
        return Provider{std::type_index(typeid(T)), QString::fromLatin1(T::staticMetaObject.className()),
                        [factory = std::move(factory)] { return static_cast<QObject *>(factory()); }};
    }

    // Declares the providers after those already declared. A type declared before keeps its
    // first declaration.
    static void install(const QList<Provider> &providers);

    // The state holder of type T, made now when this is its first use; nullptr when T was
    // never declared.
    template<typename T>
    static T *get()
    {
        return static_cast<T *>(get(std::type_index(typeid(T))));
    }
    static QObject *get(std::type_index type);

    // Whether the holder of type T exists already.
    template<typename T>
    static bool isCreated()
    {
        return isCreated(std::type_index(typeid(T)));
    }
    static bool isCreated(std::type_index type);

    // The class names of the declared holders, in declaration order.
    static QStringList declaredNames();

    // Deletes every holder (the latest made first) and forgets the declarations (tests).
    static void reset();
};
