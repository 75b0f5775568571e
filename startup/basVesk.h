// The shared module: the program's global state and the small services every
// window calls.
#pragma once

namespace basVesk {

// The program's entry: builds the application and runs the start procedure.
int Run(int argc, char **argv);

// An ingredient quantity rounded for display: below 0.1 to two decimals,
// below 10 to one, below 100 to a whole number, else to tens; halves to even.
float ZaokrouhliMnozstvi(float Mnozstvi);

}
