// vesk: the recipe book.
#include "startup/basVesk.h"

int main(int argc, char **argv)
{
    return basVesk::Run(argc, argv);
}
