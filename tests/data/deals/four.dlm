[Document]
Headline=Fixture
Status=Show
Duplicates=1
From board=1
To board=4
Board 01=aaaaaabffffffkkkkkklpppppp
Board 02=hdighnjfhpadenbiakocdejoko
Board 03=mcmlcjbjhdefkphcghhccidngm
Board 04=jejmkfealbphllcipkbimhechn
