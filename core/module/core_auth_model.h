#pragma once

#include "core/theme/icons.h"

#include "core/model/parse_object.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Which filter of the permission editor shows a key.
enum class CoreAuthModelGroup { temel, gelismis, tumu };

// The kind of marker drawn with a key in the permission editor.
enum class CoreAuthIconType { ai, danger, info, standart, success, warning };

// The named constructor arguments of CoreAuthModel.
struct CoreAuthModelOptions
{
    std::optional<QString> name;
    std::optional<QString> subGropCode;
    Icon icon;
    CoreAuthIconType iconType = CoreAuthIconType::standart;
    CoreAuthModelGroup authGroup = CoreAuthModelGroup::tumu;
    std::optional<bool> addDescription;
    std::optional<bool> isV1Used;
    std::optional<QString> extraModuleCode;
    std::function<QWidget *(QWidget *context, const ParseObject &staffUser, bool granted)> getUserAuthPage;
    std::function<bool()> isHidden;
};

// One permission of a module. The stored right key is the module name, "-" and `code`.
struct CoreAuthModel
{
    using Options = CoreAuthModelOptions;

    explicit CoreAuthModel(QString code, Options options = {});

    QString code;
    std::optional<QString> subGropCode;
    QString name;                        // translation key of the label
    std::optional<QString> description;  // translation key of the description
    Icon icon;
    std::optional<bool> addDescription;
    std::optional<bool> isV1Used;
    CoreAuthModelGroup authGroup = CoreAuthModelGroup::tumu;
    CoreAuthIconType iconType = CoreAuthIconType::standart;
    std::optional<QString> extraModuleCode;
    std::function<QWidget *(QWidget *context, const ParseObject &staffUser, bool granted)> getUserAuthPage;
    std::function<bool()> isHidden;

private:
    // The translation-key stem made from a camel-case code: "sistemPaketleriDuzenleme" gives
    // "sistem_paketleri_duzenleme", Turkish letters folded to ASCII, other characters kept.
    static QString _generateNameFromCode(const QString &code);
};
