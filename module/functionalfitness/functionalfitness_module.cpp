#include "module/functionalfitness/functionalfitness_module.h"

QString FunctionalFitnessModule::moduleName() const
{
    return QStringLiteral("functionalfitness");
}
