[playlist]
NumberOfEntries=2
File1=http://127.0.0.1:9/one
Title1=One
title3=Three
FILE3=../three.mp3
