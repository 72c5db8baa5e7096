# "&Fin del Programa": No keeps the menu, Yes ends the program.
answer no
menu 15
expect Opcion(13) Información
answer yes
click Opcion(15)
