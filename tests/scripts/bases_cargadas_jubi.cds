# A loaded case keeps its 180 monthly bases, each typed with its own value (a base left fills the older
# months of its year, and the next one typed goes over the copy). Saved, a new case, loaded, then walked:
# each bases screen puts the focus in its first box and the arrow finishes it, a Tab passes through the
# first boxes of a screen, and the screens are walked back and forward again. Nothing typed, nothing
# copied: the boxes and the regulatory base stay as saved.
open PensionFrm
type JubiNombre Bases distintas
set JubiFechaNac 10-01-1940
type JubiPerDesde(0) 01-01-1965
focus JubiPerHasta(0)
type JubiPerHasta(0) 31-05-2005
focus JubiNombre
click JubiSig0
type JubiBase(1) 607,05
type JubiBase(2) 614,09
type JubiBase(3) 621,04
type JubiBase(4) 628,08
type JubiBase(5) 635,03
type JubiBase(6) 642,07
type JubiBase(7) 649,02
type JubiBase(8) 656,06
type JubiBase(9) 663,01
type JubiBase(10) 670,05
type JubiBase(11) 677,09
type JubiBase(12) 684,04
type JubiBase(13) 691,08
type JubiBase(14) 698,03
type JubiBase(15) 705,07
type JubiBase(16) 712,02
type JubiBase(17) 719,06
type JubiBase(18) 726,01
type JubiBase(19) 733,05
type JubiBase(20) 740,09
type JubiBase(21) 747,04
type JubiBase(22) 754,08
type JubiBase(23) 761,03
type JubiBase(24) 768,07
type JubiBase(25) 775,02
type JubiBase(26) 782,06
type JubiBase(27) 789,01
type JubiBase(28) 796,05
type JubiBase(29) 803,09
type JubiBase(30) 810,04
type JubiBase(31) 817,08
type JubiBase(32) 824,03
type JubiBase(33) 831,07
type JubiBase(34) 838,02
type JubiBase(35) 845,06
type JubiBase(36) 852,01
type JubiBase(37) 859,05
type JubiBase(38) 866,09
type JubiBase(39) 873,04
type JubiBase(40) 880,08
type JubiBase(41) 887,03
type JubiBase(42) 894,07
type JubiBase(43) 901,02
type JubiBase(44) 908,06
type JubiBase(45) 915,01
type JubiBase(46) 922,05
type JubiBase(47) 929,09
type JubiBase(48) 936,04
click JubiSig1
type JubiBase(49) 943,08
type JubiBase(50) 950,03
type JubiBase(51) 957,07
type JubiBase(52) 964,02
type JubiBase(53) 971,06
type JubiBase(54) 978,01
type JubiBase(55) 985,05
type JubiBase(56) 992,09
type JubiBase(57) 999,04
type JubiBase(58) 1006,08
type JubiBase(59) 1013,03
type JubiBase(60) 1020,07
type JubiBase(61) 1027,02
type JubiBase(62) 1034,06
type JubiBase(63) 1041,01
type JubiBase(64) 1048,05
type JubiBase(65) 1055,09
type JubiBase(66) 1062,04
type JubiBase(67) 1069,08
type JubiBase(68) 1076,03
type JubiBase(69) 1083,07
type JubiBase(70) 1090,02
type JubiBase(71) 1097,06
type JubiBase(72) 1104,01
type JubiBase(73) 1111,05
type JubiBase(74) 1118,09
type JubiBase(75) 1125,04
type JubiBase(76) 1132,08
type JubiBase(77) 1139,03
type JubiBase(78) 1146,07
type JubiBase(79) 1153,02
type JubiBase(80) 1160,06
type JubiBase(81) 1167,01
type JubiBase(82) 1174,05
type JubiBase(83) 1181,09
type JubiBase(84) 1188,04
type JubiBase(85) 1195,08
type JubiBase(86) 1202,03
type JubiBase(87) 1209,07
type JubiBase(88) 1216,02
type JubiBase(89) 1223,06
type JubiBase(90) 1230,01
type JubiBase(91) 1237,05
type JubiBase(92) 1244,09
type JubiBase(93) 1251,04
type JubiBase(94) 1258,08
type JubiBase(95) 1265,03
type JubiBase(96) 1272,07
click JubiSig2
type JubiBase(97) 1279,02
type JubiBase(98) 1286,06
type JubiBase(99) 1293,01
type JubiBase(100) 1300,05
type JubiBase(101) 1307,09
type JubiBase(102) 1314,04
type JubiBase(103) 1321,08
type JubiBase(104) 1328,03
type JubiBase(105) 1335,07
type JubiBase(106) 1342,02
type JubiBase(107) 1349,06
type JubiBase(108) 1356,01
type JubiBase(109) 1363,05
type JubiBase(110) 1370,09
type JubiBase(111) 1377,04
type JubiBase(112) 1384,08
type JubiBase(113) 1391,03
type JubiBase(114) 1398,07
type JubiBase(115) 1405,02
type JubiBase(116) 1412,06
type JubiBase(117) 1419,01
type JubiBase(118) 1426,05
type JubiBase(119) 1433,09
type JubiBase(120) 1440,04
type JubiBase(121) 1447,08
type JubiBase(122) 1454,03
type JubiBase(123) 1461,07
type JubiBase(124) 1468,02
type JubiBase(125) 1475,06
type JubiBase(126) 1482,01
type JubiBase(127) 1489,05
type JubiBase(128) 1496,09
type JubiBase(129) 1503,04
type JubiBase(130) 1510,08
type JubiBase(131) 1517,03
type JubiBase(132) 1524,07
type JubiBase(133) 1531,02
type JubiBase(134) 1538,06
type JubiBase(135) 1545,01
type JubiBase(136) 1552,05
type JubiBase(137) 1559,09
type JubiBase(138) 1566,04
type JubiBase(139) 1573,08
type JubiBase(140) 1580,03
type JubiBase(141) 1587,07
type JubiBase(142) 1594,02
type JubiBase(143) 1601,06
type JubiBase(144) 1608,01
click JubiSig3
type JubiBase(145) 1615,05
type JubiBase(146) 1622,09
type JubiBase(147) 1629,04
type JubiBase(148) 1636,08
type JubiBase(149) 1643,03
type JubiBase(150) 1650,07
type JubiBase(151) 1657,02
type JubiBase(152) 1664,06
type JubiBase(153) 1671,01
type JubiBase(154) 1678,05
type JubiBase(155) 1685,09
type JubiBase(156) 1692,04
type JubiBase(157) 1699,08
type JubiBase(158) 1706,03
type JubiBase(159) 1713,07
type JubiBase(160) 1720,02
type JubiBase(161) 1727,06
type JubiBase(162) 1734,01
type JubiBase(163) 1741,05
type JubiBase(164) 1748,09
type JubiBase(165) 1755,04
type JubiBase(166) 1762,08
type JubiBase(167) 1769,03
type JubiBase(168) 1776,07
type JubiBase(169) 1783,02
type JubiBase(170) 1790,06
type JubiBase(171) 1797,01
type JubiBase(172) 1804,05
type JubiBase(173) 1811,09
type JubiBase(174) 1818,04
type JubiBase(175) 1825,08
type JubiBase(176) 1832,03
type JubiBase(177) 1839,07
type JubiBase(178) 1846,02
type JubiBase(179) 1853,06
type JubiBase(180) 1860,01
click JubiSig4
print JubiConclusion
click BotonGraba
click BotonGrabar
click BotonNuevo
click BotonCarga
choose ListaSupuestos Bases distintas
click BotonCargar
click JubiSig0
click JubiSig1
focused JubiBase(49)
tab
tab
tab
focused JubiBase(52)
click JubiSig2
click JubiSig3
click JubiSig4
print JubiConclusion
click JubiAnt6
click JubiAnt4
click JubiAnt3
click JubiAnt2
click JubiAnt1
click JubiSig0
click JubiSig1
click JubiSig2
click JubiSig3
click JubiSig4
expect JubiBase(1) 607,05
expect JubiBase(2) 614,09
expect JubiBase(48) 936,04
expect JubiBase(49) 943,08
expect JubiBase(50) 950,03
expect JubiBase(51) 957,07
expect JubiBase(52) 964,02
expect JubiBase(96) 1272,07
expect JubiBase(97) 1279,02
expect JubiBase(98) 1286,06
expect JubiBase(144) 1608,01
expect JubiBase(145) 1615,05
expect JubiBase(146) 1622,09
expect JubiBase(179) 1853,06
expect JubiBase(180) 1860,01
print JubiConclusion
click BotonExit
