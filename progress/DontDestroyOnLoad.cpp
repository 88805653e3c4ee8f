#include "progress/DontDestroyOnLoad.h"

#include "platform/Engine.h"

void DontDestroyOnLoad::Awake() { engine().DontDestroyOnLoad(&gameObject()); }
