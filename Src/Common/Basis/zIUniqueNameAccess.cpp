#include "Basis/zIUniqueNameAccess.h"

zIUniqueNameAccess::~zIUniqueNameAccess() = default;
