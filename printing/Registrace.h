// Hands the recipe view and the lists the print dialog and the print choice.
#pragma once

namespace printing {

void Registruj();

}
