{
  "weekSeconds": 604800,
  "weekOffsetSeconds": 345600,
  "maxScore": 100000000
}
