#include "platform/process.h"

int main() { platform::mode_exit(0); }
