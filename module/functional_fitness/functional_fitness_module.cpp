#include "module/functional_fitness/functional_fitness_module.h"

QString FunctionalFitnessModule::moduleName() const
{
    return QStringLiteral("functionalfitness");
}
