#include "core/module/providers.h"

#include <QDebug>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
struct Registry
{
    std::vector<Providers::Provider> declared;
    std::unordered_map<std::type_index, std::size_t> declaredIndex;
    std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>> created;  // in creation order
};

// Never destroyed: the holders must not outlive the application object at process exit.
Registry &registry()
{
    static auto *r = new Registry;
    return *r;
}
}

void Providers::install(const QList<Provider> &providers)
{
    Registry &r = registry();
    for (const Provider &p : providers) {
        if (r.declaredIndex.count(p.type)) {
            qWarning().noquote() << "[Providers] declared twice, the first declaration stays:" << p.typeName;
            continue;
        }
        r.declaredIndex.emplace(p.type, r.declared.size());
        r.declared.push_back(p);
    }
}

QObject *Providers::get(std::type_index type)
{
    Registry &r = registry();
    for (const auto &[createdType, object] : r.created) {
        if (createdType == type)
            return object.get();
    }
    const auto it = r.declaredIndex.find(type);
    if (it == r.declaredIndex.end())
        return nullptr;
    // Copy the factory: making the holder may declare or make others.
    const std::function<QObject *()> create = r.declared.at(it->second).create;
    QObject *object = create();
    registry().created.emplace_back(type, std::unique_ptr<QObject>(object));
    return object;
}

bool Providers::isCreated(std::type_index type)
{
    for (const auto &entry : registry().created) {
        if (entry.first == type)
            return true;
    }
    return false;
}

QStringList Providers::declaredNames()
{
    QStringList names;
    for (const Provider &p : registry().declared)
        names.append(p.typeName);
    return names;
}

void Providers::reset()
{
    Registry &r = registry();
    while (!r.created.empty()) {
        std::unique_ptr<QObject> last = std::move(r.created.back().second);
        r.created.pop_back();
        last.reset();
    }
    r.declared.clear();
    r.declaredIndex.clear();
}
