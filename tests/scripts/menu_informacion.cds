# "Información" opens the information window on its first picture; its exit image goes back to the menu.
menu 13
expect PresenOpciones(1) Programa
click PresenOpciones(3)
expect PresenOpciones(3) Direcciones de interés
click PresentaBotonExit
expect Opcion(15) &Fin del Programa
